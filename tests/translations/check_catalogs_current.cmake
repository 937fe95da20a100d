# lupdate, run as update_translations runs it on scratch copies of the shipped catalogs, must leave
# them byte for byte as they are: a text of the code that a catalog lacks comes out as a new,
# unfinished entry, one the code has dropped goes (-no-obsolete), and a catalog that keeps where its
# texts are used (which update_translations drops) is rewritten.
#
#   cmake -DLUPDATE=... -DLUPDATE_OPTIONS=<a;b> -DSOURCE=<source folder> -DCATALOGS=<a;b> -DSCRATCH=<folder>
#         -P check_catalogs_current.cmake
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
foreach(catalog IN LISTS CATALOGS)
  get_filename_component(name ${catalog} NAME)
  file(COPY ${catalog} DESTINATION ${SCRATCH})
  set(copy ${SCRATCH}/${name})
  execute_process(COMMAND ${LUPDATE} -silent ${LUPDATE_OPTIONS} ${SOURCE}/src -ts ${copy}
                  RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}: ${said}")
  endif()
  file(READ ${catalog} shipped)
  file(READ ${copy} current)
  if(NOT shipped STREQUAL current)
    execute_process(COMMAND diff -u ${catalog} ${copy} OUTPUT_VARIABLE difference)
    message(FATAL_ERROR "translations/${name} is not up to date with the code; run "
                        "`cmake --build build --target update_translations` and translate what is new:\n${difference}")
  endif()
  if(shipped MATCHES "type=\"(unfinished|vanished|obsolete)\"")
    message(FATAL_ERROR "translations/${name} holds an entry that is ${CMAKE_MATCH_1}")
  endif()
endforeach()
message(STATUS "the catalogs hold every text of the code, and nothing else")
