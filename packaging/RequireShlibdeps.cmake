# Read by cpack before it builds a package. CPack leaves out the Debian
# package's dependencies, with a remark and success, where dpkg-shlibdeps is
# not installed, and the package would then install cleanly where the game
# cannot start: it stops instead.
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_DEBIAN_PACKAGE_SHLIBDEPS)
  find_program(ZEPHYRION_DPKG_SHLIBDEPS dpkg-shlibdeps)
  if(NOT ZEPHYRION_DPKG_SHLIBDEPS)
    message(FATAL_ERROR "dpkg-shlibdeps is not installed, and without it the package would depend on nothing: "
      "scripts/package installs it (Debian's dpkg-dev) and builds the package")
  endif()
endif()
