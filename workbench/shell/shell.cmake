# vutils_base, vutils_shell and VUtils
