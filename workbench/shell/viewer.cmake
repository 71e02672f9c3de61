# vutils_viewer
