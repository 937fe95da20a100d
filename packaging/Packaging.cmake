# The Debian package: `cpack -G DEB` in the build folder makes vantaro_<version>_<arch>.deb from the
# install rules. Included from the top folder, so that CPack sees these settings.
include(GNUInstallDirs)

# A manual page, in English, German and Spanish, and the copyright and changelog that Debian keeps
# of every package. Compressed here at configure time, with no name or time stamp in the gzip
# header, so the files are the same from build to build.
set(packaging_dir ${CMAKE_CURRENT_LIST_DIR})
set(compressed_dir ${CMAKE_BINARY_DIR}/packaging)
set(manual_languages de es)
set(compressed vantaro.6 changelog)
foreach(language IN LISTS manual_languages)
  list(APPEND compressed ${language}/vantaro.6)
endforeach()
foreach(name IN LISTS compressed)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${packaging_dir}/${name})
  get_filename_component(folder ${compressed_dir}/${name} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  execute_process(COMMAND gzip -9nc ${packaging_dir}/${name}
                  OUTPUT_FILE ${compressed_dir}/${name}.gz RESULT_VARIABLE gzip_result)
  if(NOT gzip_result EQUAL 0)
    message(FATAL_ERROR "gzip of packaging/${name} failed: ${gzip_result}")
  endif()
endforeach()
install(FILES ${compressed_dir}/vantaro.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
set_property(GLOBAL APPEND PROPERTY VANTARO_INSTALL_FOLDERS ${CMAKE_INSTALL_MANDIR}/man6)
foreach(language IN LISTS manual_languages)
  install(FILES ${compressed_dir}/${language}/vantaro.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}/man6)
  set_property(GLOBAL APPEND PROPERTY VANTARO_INSTALL_FOLDERS ${CMAKE_INSTALL_MANDIR}/${language}/man6)
endforeach()
install(FILES ${packaging_dir}/copyright ${compressed_dir}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/vantaro)
# The removal of an install by hand needs to know the folders it installs into (see the top folder).
set_property(GLOBAL APPEND PROPERTY VANTARO_INSTALL_FOLDERS ${CMAKE_INSTALL_DATAROOTDIR}/doc/vantaro)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantaro)
set(CPACK_PACKAGE_VENDOR Quorvan)
set(CPACK_PACKAGE_CONTACT "Vantaro developers <vantaro@quorvan.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "video keno game for one player")
# Debian shows the description as it stands: lines of at most 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Pick two to ten numbers on a card of 80, bet one to eight coins and press"
  "PLAY: twenty balls are drawn at the speed you choose, and every ball that"
  "lands on one of your numbers is a hit that pays from the pay table of"
  "Classic Keno or Keno Wild."
  "Several players keep their credits and statistics; money comes from the"
  "game's own make-believe ATM. There are a statistics screen, auto play of a"
  "series of games and help pages.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The package holds the program without its debug information.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program is linked with, as dpkg-shlibdeps finds them...
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# ...and SDL, which it opens by name at the first sound (libSDL2-2.0.so.0) and so dpkg-shlibdeps
# cannot see; 2.0.12 is the oldest version whose symbols Debian vouches for.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0 (>= 2.0.12)")
# The screen font's look-alike: without it the game runs in another font, and a machine that has
# the real "Comic Sans MS" does not need it. The toolkit's Wayland platform: without it the game
# runs on a Wayland desktop through its X server, where there is one. Qt's own translations: without
# them a German or Spanish game shows the buttons of its message boxes in English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-comic-neue, qt6-wayland, qt6-translations-l10n")
include(CPack)

# The package alone: `cmake --build build --target deb` builds what the package holds, the game,
# and makes build/deb/vantaro_<version>_<arch>.deb. CPack installs the build before it packs it;
# installing builds nothing more, so the tests and benchmarks are not built for it.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
add_custom_target(deb
  COMMAND ${CMAKE_CPACK_COMMAND} -G DEB --config ${CMAKE_BINARY_DIR}/CPackConfig.cmake -B ${CMAKE_BINARY_DIR}/deb
  DEPENDS vantaro
  COMMENT "Making the Debian package in ${CMAKE_BINARY_DIR}/deb"
  VERBATIM)
