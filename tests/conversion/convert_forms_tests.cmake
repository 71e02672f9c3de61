# conversion dialogs' tests
