# script type dialogs' tests
