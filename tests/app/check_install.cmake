# Installs the build under a fresh prefix and checks that the program, its topics and catalogs, the menu entry,
# the icon, the AppStream description and the manual page are where the desktop and the program
# look for them; and that the installed program keeps its players in the user's data folder, though
# its own folder here can be written (as root can write under /usr).
file(REMOVE_RECURSE ${PREFIX} ${PREFIX}-data)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(path
    games/vantaro
    share/applications/com.quorvan.Vantaro.desktop
    share/icons/hicolor/scalable/apps/com.quorvan.Vantaro.svg
    share/metainfo/com.quorvan.Vantaro.metainfo.xml
    share/man/man6/vantaro.6.gz share/man/de/man6/vantaro.6.gz share/man/es/man6/vantaro.6.gz
    share/vantaro/set1.rtf share/vantaro/setpl.rtf share/vantaro/setmo.rtf share/vantaro/setsp.rtf
    share/vantaro/setbet.rtf share/vantaro/setnum.rtf share/vantaro/setst.rtf share/vantaro/setnc.rtf
    share/vantaro/setec.rtf share/vantaro/setauto.rtf share/vantaro/setgo.rtf share/vantaro/seta.rtf
    share/vantaro/installed
    share/vantaro/translations/vantaro_de.qm share/vantaro/translations/vantaro_es.qm)
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "missing after install: ${path}")
  endif()
endforeach()
# Every topic in German and Spanish as well, under its English name.
file(GLOB topics RELATIVE ${PREFIX}/share/vantaro ${PREFIX}/share/vantaro/*.rtf)
foreach(language de es)
  file(GLOB translated RELATIVE ${PREFIX}/share/vantaro/${language} ${PREFIX}/share/vantaro/${language}/*)
  if(NOT translated STREQUAL topics)
    message(FATAL_ERROR "the ${language} topics after install are not the English ones' names: ${translated}")
  endif()
endforeach()
file(READ ${PREFIX}/share/applications/com.quorvan.Vantaro.desktop entry)
if(NOT entry MATCHES "Exec=vantaro" OR NOT entry MATCHES "Icon=com.quorvan.Vantaro\n")
  message(FATAL_ERROR "the menu entry does not start the program with its icon")
endif()

# The probe decides where the players go as the program does, from the program's folder.
file(COPY ${PROBE} DESTINATION ${PREFIX}/games)
get_filename_component(probe_name ${PROBE} NAME)
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${PREFIX}-data QT_QPA_PLATFORM=offscreen
                        ${PREFIX}/games/${probe_name} set1.rtf de/set1.rtf es/set1.rtf
                RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT result EQUAL 0 OR NOT said MATCHES "players ${PREFIX}-data/Quorvan/Vantaro\n")
  message(FATAL_ERROR "the installed program does not keep its players in the data folder:\n${said}")
endif()
if(NOT said MATCHES "translations ${PREFIX}/share/vantaro/translations\n")
  message(FATAL_ERROR "the installed program does not read its catalogs from share/vantaro/translations:\n${said}")
endif()
foreach(language de es)
  if(NOT said MATCHES "topic ${language}/set1.rtf ${PREFIX}/share/vantaro/${language}/set1.rtf [1-9]")
    message(FATAL_ERROR "the installed program does not read the ${language} topics from share/vantaro/${language}:\n${said}")
  endif()
endforeach()
file(GLOB beside RELATIVE ${PREFIX}/games ${PREFIX}/games/*)
list(SORT beside)
if(NOT beside STREQUAL "${probe_name};vantaro")
  message(FATAL_ERROR "files beside the installed program: ${beside}")
endif()
file(REMOVE ${PREFIX}/games/${probe_name})

# The README's way to remove it: the files CMake lists, then the folders that left empty.
# The folders in sorted order, each before the folders in it: rmdir -p takes a folder along with
# the last one in it, so none is named again once it is gone.
set(manifest ${BUILD}/install_manifest.txt)
execute_process(COMMAND bash -c "xargs -d '\\n' rm -f < '${manifest}' && xargs -d '\\n' dirname < '${manifest}' | sort -u | xargs -d '\\n' rmdir -p --ignore-fail-on-non-empty"
                RESULT_VARIABLE result ERROR_VARIABLE said)
file(GLOB_RECURSE left LIST_DIRECTORIES true ${PREFIX}/*)
if(NOT result EQUAL 0 OR left)
  message(FATAL_ERROR "the README's removal left behind: ${left} ${said}")
endif()
message(STATUS "installed layout is complete, and its removal leaves nothing")
