# A precompiled header of standard and third-party headers, shared by every checkout of the project.
#
# CMake's own precompiled headers embed the checkout's absolute paths, so a second checkout misses the compiler
# cache on every file. This one is built from a copy of cmake/pch/CorvalaPch.h in a per-user cache folder, named
# by a digest of the compiler, the flags and the header's text: every checkout with the same compiler and flags
# passes the same file with -include-pch and gets the same compile lines. BuildPch.cmake runs at every build; it
# checks that the compiled header still loads (a system header may have changed) and builds it when not.
option(CORVALA_PCH "Precompile the standard and third-party headers into a cache shared by checkouts" ON)
if(NOT CORVALA_PCH OR NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  return()
endif()

string(TOUPPER "${CMAKE_BUILD_TYPE}" corvala_config)
separate_arguments(corvala_pch_flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${corvala_config}}")
list(APPEND corvala_pch_flags ${CMAKE_CXX20_STANDARD_COMPILE_OPTION} ${CORVALA_OPTIONS}
     -D_GLIBCXX_ASSERTIONS -DFMT_SHARED)
list(REMOVE_ITEM corvala_pch_flags -Werror)

set(corvala_pch_header ${CMAKE_SOURCE_DIR}/cmake/pch/CorvalaPch.h)
file(READ ${corvala_pch_header} corvala_pch_text)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} --version OUTPUT_VARIABLE corvala_compiler_version)

if(DEFINED ENV{CORVALA_PCH_DIR})
  set(corvala_pch_dir $ENV{CORVALA_PCH_DIR})
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(corvala_pch_dir $ENV{XDG_CACHE_HOME}/corvala-pch)
else()
  set(corvala_pch_dir $ENV{HOME}/.cache/corvala-pch)
endif()

# corvala_pch(<target> <out> <extra flag>...): the custom target that checks or builds the compiled header for the
# common flags and these, and its file.
function(corvala_pch target out)
  set(flags ${corvala_pch_flags} ${ARGN})
  # The compiler is named by what it says of itself, not by its path, which a cache entry may hold in either form.
  string(SHA256 key "${corvala_compiler_version}\n${flags}\n${corvala_pch_text}")
  string(SUBSTRING ${key} 0 24 key)
  set(file ${corvala_pch_dir}/${key}.pch)
  add_custom_target(${target}
    COMMAND ${CMAKE_COMMAND} -DCOMPILER=${CMAKE_CXX_COMPILER} "-DFLAGS=${flags}"
            -DHEADER=${corvala_pch_header} -DOUT=${file} -P ${CMAKE_SOURCE_DIR}/cmake/BuildPch.cmake
    COMMENT "Checking the precompiled header" VERBATIM)
  add_dependencies(corvala_flags ${target})
  set(${out} ${file} PARENT_SCOPE)
endfunction()

corvala_pch(corvala_pch CORVALA_PCH_FILE)
if(CORVALA_OPTIMIZED_OPTIONS)
  # The optimised targets (CorvalaFlags.cmake) compile with other flags, so with a compiled header of their own.
  corvala_pch(corvala_pch_optimized corvala_pch_optimized_file ${CORVALA_OPTIMIZED_OPTIONS})
  target_compile_options(corvala_flags INTERFACE
    "$<$<AND:$<COMPILE_LANGUAGE:CXX>,$<NOT:$<BOOL:$<TARGET_PROPERTY:CORVALA_OPTIMIZED>>>>:SHELL:-include-pch ${CORVALA_PCH_FILE}>"
    "$<$<AND:$<COMPILE_LANGUAGE:CXX>,$<BOOL:$<TARGET_PROPERTY:CORVALA_OPTIMIZED>>>:SHELL:-include-pch ${corvala_pch_optimized_file}>")
else()
  target_compile_options(corvala_flags INTERFACE "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include-pch ${CORVALA_PCH_FILE}>")
endif()
