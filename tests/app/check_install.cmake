# Installs the build under a fresh prefix and checks that the program, its topics and catalogs, the menu entry,
# the icon, the AppStream description and the manual page are where the desktop and the program
# look for them; and that the installed program keeps its players in the user's data folder, though
# its own folder here can be written (as root can write under /usr). Then removes it with the
# README's very lines: they take away all the install made, and no folder that was there before.
#
#   cmake -DBUILD=<build folder> -DPREFIX=<folder> -DPROBE=<installed_probe> -P check_install.cmake

# The README's lines, from its install on: they name the build folder "build" and the prefix
# /usr/local, and run from the folder that holds build/ (here a link to BUILD), sudo left out.
file(READ ${CMAKE_CURRENT_LIST_DIR}/../../README.md readme)
set(install_line "    sudo cmake --install build --prefix /usr/local\n")
string(FIND "${readme}" "\n${install_line}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the README has no line \"${install_line}\"")
endif()
string(SUBSTRING "${readme}" ${at} -1 readme)
string(REGEX MATCH "^\n((    [^\n]+\n)+)" block "${readme}")
string(REGEX REPLACE "(^|\n)    " "\\1" block "${CMAKE_MATCH_1}")
string(REPLACE "/usr/local" "'${PREFIX}'" block "${block}")
string(FIND "${block}" "\n" install_end)
string(SUBSTRING "${block}" 0 ${install_end} readme_install)
math(EXPR removal_start "${install_end} + 1")
string(SUBSTRING "${block}" ${removal_start} -1 readme_removal)
if(NOT readme_install MATCHES "^sudo cmake --install build " OR NOT readme_removal MATCHES "install_manifest\\.txt")
  message(FATAL_ERROR "the README's install and removal lines are not found:\n${block}")
endif()
get_filename_component(cmake_folder ${CMAKE_COMMAND} DIRECTORY)
set(readme_cwd ${PREFIX}-readme)

# run_readme(<lines> <what>): the lines as a shell runs them; stops the test if they fail.
function(run_readme lines what)
  file(REMOVE_RECURSE ${readme_cwd})
  file(MAKE_DIRECTORY ${readme_cwd})
  file(CREATE_LINK ${BUILD} ${readme_cwd}/build SYMBOLIC)
  execute_process(COMMAND bash -c "sudo() { \"$@\"; }\nset -e\n${lines}"
                  WORKING_DIRECTORY ${readme_cwd} RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
  # The link goes at once, so that no failure leaves a loop in the build folder.
  file(REMOVE ${readme_cwd}/build)
  file(REMOVE_RECURSE ${readme_cwd})
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the README's ${what} failed (${result}):\n${lines}\n${said}")
  endif()
endfunction()
set(ENV{PATH} "${cmake_folder}:$ENV{PATH}")

# ---- A fresh prefix: the layout, and the players' folder of the installed program ----------------
file(REMOVE_RECURSE ${PREFIX} ${PREFIX}-data)
run_readme("${readme_install}" install)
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
file(REMOVE_RECURSE ${PREFIX}-data)

# ---- The README's removal ----------------------------------------------------------------------------
# removal_leaves(<case> <folders>): after the README's removal lines the prefix holds exactly these
# folders, the ones there before the install; none: the install made the prefix, and it is gone too.
function(removal_leaves case)
  run_readme("${readme_removal}" "removal (${case})")
  if(NOT ARGN)
    if(EXISTS ${PREFIX})
      file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE ${PREFIX} ${PREFIX}/*)
      message(FATAL_ERROR "${case}: the README's removal left the prefix it made, holding: ${left}")
    endif()
    return()
  endif()
  file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE ${PREFIX} ${PREFIX}/*)
  list(SORT left)
  if(NOT left STREQUAL ARGN)
    message(FATAL_ERROR "${case}: the README's removal left \"${left}\", not ${ARGN}")
  endif()
endfunction()

# The install checked above, into a prefix that did not exist.
removal_leaves("a fresh prefix")

# Folders there before, empty, that the install puts files in; and an install over an install, whose
# second run finds every folder there.
file(MAKE_DIRECTORY ${PREFIX}/games ${PREFIX}/share/man)
run_readme("${readme_install}" install)
run_readme("${readme_install}" "install over it")
removal_leaves("games and share/man there before, installed twice" games share share/man)

file(REMOVE_RECURSE ${PREFIX})
message(STATUS "installed layout is complete, and its removal takes away what the install made and nothing else")
