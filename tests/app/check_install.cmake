# Installs the build under a fresh prefix and checks that the program, its topics, the menu entry,
# the icon, the AppStream description and the manual page are where the desktop and the program
# look for them.
file(REMOVE_RECURSE ${PREFIX})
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
    share/man/man6/vantaro.6.gz
    share/vantaro/set1.rtf share/vantaro/setpl.rtf share/vantaro/setmo.rtf share/vantaro/setsp.rtf
    share/vantaro/setbet.rtf share/vantaro/setnum.rtf share/vantaro/setst.rtf share/vantaro/setnc.rtf
    share/vantaro/setec.rtf share/vantaro/setauto.rtf share/vantaro/setgo.rtf share/vantaro/seta.rtf)
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "missing after install: ${path}")
  endif()
endforeach()
file(READ ${PREFIX}/share/applications/com.quorvan.Vantaro.desktop entry)
if(NOT entry MATCHES "Exec=vantaro" OR NOT entry MATCHES "Icon=com.quorvan.Vantaro\n")
  message(FATAL_ERROR "the menu entry does not start the program with its icon")
endif()
message(STATUS "installed layout is complete")
