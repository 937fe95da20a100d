# lupdate, run on scratch copies of the shipped catalogs, must leave their texts as they are: a
# text of the code that a catalog lacks comes out as a new, unfinished entry, and one the code has
# dropped goes (-no-obsolete). Where each text is used may move with the code and is not compared.
#
#   cmake -DLUPDATE=... -DSOURCE=<source folder> -DCATALOGS=<a;b> -DSCRATCH=<folder> -P check_catalogs_current.cmake
function(texts_of file out)
  file(READ ${file} content)
  string(REGEX REPLACE "[ \t]*<location[^>]*/>\n" "" content "${content}")
  set(${out} "${content}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
foreach(catalog IN LISTS CATALOGS)
  get_filename_component(name ${catalog} NAME)
  # The copy lies where the shipped one does, relative to the sources, so the paths come out alike.
  file(MAKE_DIRECTORY ${SCRATCH}/translations)
  file(COPY ${catalog} DESTINATION ${SCRATCH}/translations)
  file(CREATE_LINK ${SOURCE}/src ${SCRATCH}/src SYMBOLIC)
  set(copy ${SCRATCH}/translations/${name})
  execute_process(COMMAND ${LUPDATE} -silent -no-obsolete -locations absolute ${SCRATCH}/src -ts ${copy}
                  RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}: ${said}")
  endif()
  texts_of(${catalog} shipped)
  texts_of(${copy} current)
  if(NOT shipped STREQUAL current)
    execute_process(COMMAND diff -u ${catalog} ${copy} OUTPUT_VARIABLE difference)
    message(FATAL_ERROR "translations/${name} is not up to date with the code; run "
                        "`cmake --build build --target update_translations` and translate what is new:\n${difference}")
  endif()
  if(shipped MATCHES "type=\"(unfinished|vanished|obsolete)\"")
    message(FATAL_ERROR "translations/${name} holds an entry that is ${CMAKE_MATCH_1}")
  endif()
  file(REMOVE ${SCRATCH}/src)
endforeach()
message(STATUS "the catalogs hold every text of the code, and nothing else")
