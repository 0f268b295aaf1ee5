# Makes sure OUT is a precompiled HEADER that COMPILER accepts with FLAGS; builds it when it is missing or stale.
# Several checkouts may build at once: each writes a file of its own and renames it into place.
if(EXISTS ${OUT})
  execute_process(COMMAND ${COMPILER} ${FLAGS} -include-pch ${OUT} -fsyntax-only -x c++ /dev/null
                  RESULT_VARIABLE loads OUTPUT_QUIET ERROR_QUIET)
  if(loads EQUAL 0)
    return()
  endif()
  message(STATUS "The precompiled header ${OUT} no longer loads; building it again")
endif()

get_filename_component(dir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${dir})
string(RANDOM LENGTH 8 suffix)
# The header is copied beside the result so the compiled header refers to no file inside a checkout.
get_filename_component(stem ${OUT} NAME_WE)
set(copy ${dir}/${stem}.h)
if(NOT EXISTS ${copy})
  configure_file(${HEADER} ${copy}.${suffix} COPYONLY)
  file(RENAME ${copy}.${suffix} ${copy})
endif()
execute_process(COMMAND ${COMPILER} ${FLAGS} -x c++-header ${copy} -Xclang -fno-pch-timestamp
                        -fpch-instantiate-templates -o ${OUT}.${suffix}
                RESULT_VARIABLE built)
if(NOT built EQUAL 0)
  file(REMOVE ${OUT}.${suffix})
  message(FATAL_ERROR "Could not precompile ${HEADER}")
endif()
file(RENAME ${OUT}.${suffix} ${OUT})
