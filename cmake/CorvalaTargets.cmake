# How a layer, its tests, its schemas and its layouts become targets. Files are found by glob, so adding a
# screen, a table or a test never means editing a list.

set(CORVALA_GEN_DIR ${CMAKE_BINARY_DIR}/gen)
# The sample content, packed once per test run by the CTest entry content/pack (the fixture sample_content) for
# every test and journey that loads it: packing took longer than most of those tests themselves.
set(CORVALA_SAMPLE_CONTENT ${CMAKE_BINARY_DIR}/sample-content)
# What a run with no timings of an earlier one (a cold CI run) orders its entries by, longest first, so that the long
# ones do not start last and leave the other cores idle: about their seconds in the development build, where a test
# case takes well under one.
set(CORVALA_JOURNEY_COST 15)
set(CORVALA_LONG_RUN_COST 45)
# A test program run whole (the entries whole/<folder>): most take well under a minute under the sanitizers, the
# longest (the app's, the drive tools', the updater's) about two on a loaded machine, as long as the monkeys; they
# start after the monkeys and the gallery's shares and before the journeys.
set(CORVALA_WHOLE_RUN_COST 30)
set(CORVALA_WHOLE_RUN_TIMEOUT 600)
# Layers under the asset packages, whose tests never load packed content and need not wait for it.
set(CORVALA_CONTENT_FREE_LAYERS corvala_engine corvala_protocol)
file(MAKE_DIRECTORY ${CORVALA_GEN_DIR}/proto ${CORVALA_GEN_DIR}/ui)

# Where every layer's headers are found: the sources, and the generated schemas and bindings.
add_library(corvala_headers INTERFACE)
target_include_directories(corvala_headers INTERFACE ${CMAKE_SOURCE_DIR}/src ${CORVALA_GEN_DIR}/proto
  ${CORVALA_GEN_DIR}/ui)

# Layers are linked whole: screens, tables and messages register themselves from static initialisers, which a
# plain static link would drop.
function(corvala_whole out target)
  set(${out} "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}>" PARENT_SCOPE)
endfunction()

# corvala_link_layer(<program> <layer>): links a test or replay program with a layer and every layer under it.
# Normally the layer is linked whole, as the game is. With CORVALA_SHARED_LAYERS every such program of the layer
# loads one shared library of it instead, and links only what its own code calls besides.
function(corvala_link_layer program layer)
  if(NOT CORVALA_SHARED_LAYERS)
    target_link_libraries(${program} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer}>")
    return()
  endif()
  if(NOT TARGET ${layer}_shared)
    set(stub ${CORVALA_GEN_DIR}/${layer}_shared.cpp)
    file(WRITE ${stub} "// The layer's code comes whole from its static library.\n")
    add_library(${layer}_shared SHARED ${stub})
    target_link_libraries(${layer}_shared PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer}>")
  endif()
  target_link_libraries(${program} PRIVATE ${layer}_shared corvala_headers corvala_flags corvala_externals)
  # The layer's generated headers (bindings, wire schemas) exist before the program compiles.
  add_dependencies(${program} ${layer})
endfunction()

# corvala_gallery_sources(<out> <file>...): those of the files that lie in a gallery/ folder under src/, judged
# by the path inside the checkout (the checkout's own folder may have any name).
function(corvala_gallery_sources out)
  set(samples)
  foreach(file IN LISTS ARGN)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${file})
    if(rel MATCHES "^src/(.+/)?gallery/[^/]+\\.cpp$")
      list(APPEND samples ${file})
    endif()
  endforeach()
  set(${out} ${samples} PARENT_SCOPE)
endfunction()

# corvala_layer(NAME <target> DIRS <dir>... [LINK <lib>...] [EXCLUDE <regex>])
# Every .cpp under the dirs, except those in tests/ and gallery/ folders, goes into one static library. Gallery
# samples are built into the journey driver's client only (tools/drive).
function(corvala_layer)
  cmake_parse_arguments(L "" "NAME;EXCLUDE" "DIRS;LINK" ${ARGN})
  set(sources)
  foreach(dir IN LISTS L_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(FILTER found EXCLUDE REGEX "/tests/")
    corvala_gallery_sources(samples ${found})
    if(samples)
      list(REMOVE_ITEM found ${samples})
    endif()
    if(L_EXCLUDE)
      list(FILTER found EXCLUDE REGEX "${L_EXCLUDE}")
    endif()
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    set(stub ${CORVALA_GEN_DIR}/${L_NAME}_empty.cpp)
    file(WRITE ${stub} "// This layer has no sources yet.\n")
    set(sources ${stub})
  endif()
  add_library(${L_NAME} STATIC ${sources})
  target_link_libraries(${L_NAME} PUBLIC corvala_headers corvala_flags ${L_LINK})
  foreach(dir IN LISTS L_DIRS)
    corvala_layouts(${L_NAME} ${dir})
    corvala_tests(${L_NAME} ${dir})
  endforeach()
endfunction()

# Each tests/ folder under dir becomes one test program; each TEST in it runs as its own CTest entry, in a
# process of its own. Run whole, the program starts each case over (src/engine/testmain). Journeys (*.journey) in the folder run through the driver.
function(corvala_tests layer dir)
  file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER test_sources INCLUDE REGEX "/tests/[^/]+\\.cpp$")
  set(folders)
  foreach(src IN LISTS test_sources)
    get_filename_component(folder ${src} DIRECTORY)
    list(APPEND folders ${folder})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  foreach(folder IN LISTS folders)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/src ${folder})
    string(REPLACE "/" "_" exe ${rel})
    string(REPLACE "_tests" "" exe ${exe})
    set(exe "test_${exe}")
    file(GLOB srcs CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_executable(${exe} ${srcs})
    corvala_link_layer(${exe} ${layer})
    target_link_libraries(${exe} PRIVATE GTest::gtest GTest::gmock corvala_test_main)
    file(RELATIVE_PATH checkout_rel ${CMAKE_SOURCE_DIR} ${folder})
    corvala_test_dir(${exe} ${checkout_rel})
    set(content_properties)
    if(NOT layer IN_LIST CORVALA_CONTENT_FREE_LAYERS)
      corvala_sample_content_properties(content_properties)
    endif()
    gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST TEST_PREFIX "${rel}/" PROPERTIES TIMEOUT 120 LABELS case
      ${content_properties})
    corvala_whole_run(${exe} ${rel} ${content_properties})
  endforeach()
endfunction()

# corvala_whole_run(<program> <name> [<property> <value>...]): the entry whole/<name>, which runs the test program
# whole, every case in one process after the one before, as a developer runs it by hand. Each case also has an
# entry of its own, in a process of its own; what a case leaves behind that starting over misses fails a later case
# only here. Labelled `whole` (the entries of single cases `case`), so `ctest -L whole` runs these alone and
# `ctest -LE whole` leaves them out.
function(corvala_whole_run program name)
  add_test(NAME whole/${name} COMMAND ${program})
  set_tests_properties(whole/${name} PROPERTIES LABELS whole TIMEOUT ${CORVALA_WHOLE_RUN_TIMEOUT}
    COST ${CORVALA_WHOLE_RUN_COST} ${ARGN})
endfunction()

# corvala_sample_content_properties(<out>): the test properties of an entry that loads the sample content: it
# runs after content/pack and finds the packed folder in CORVALA_SAMPLE_CONTENT, which test kits mount in place
# of packing their own (see framework/ui/tests/ShotKit.h).
function(corvala_sample_content_properties out)
  set(${out} ENVIRONMENT "CORVALA_SAMPLE_CONTENT=${CORVALA_SAMPLE_CONTENT}" FIXTURES_REQUIRED sample_content
    PARENT_SCOPE)
endfunction()

# The entries that pack the sample content before the tests that load it, and check after them that none of
# those wrote into it (they share one folder, so each must treat it as read-only).
function(corvala_sample_content_fixture)
  set(script ${CMAKE_SOURCE_DIR}/cmake/SampleContent.cmake)
  add_test(NAME content/pack COMMAND ${CMAKE_COMMAND} -DMODE=pack "-DPACKER=$<TARGET_FILE:corvala-pack>"
    -DSOURCE=${CMAKE_SOURCE_DIR} -DOUT=${CORVALA_SAMPLE_CONTENT} -P ${script})
  add_test(NAME content/unchanged COMMAND ${CMAKE_COMMAND} -DMODE=check -DOUT=${CORVALA_SAMPLE_CONTENT} -P ${script})
  # First of all: most entries wait for it.
  set_tests_properties(content/pack PROPERTIES FIXTURES_SETUP sample_content TIMEOUT 600 COST 1000)
  set_tests_properties(content/unchanged PROPERTIES FIXTURES_CLEANUP sample_content TIMEOUT 120)
endfunction()

# Layout files (ui/*.xml) generate their binding base class (<Name>Gen.h) at build time. Every layer's widget
# schema (*.layout-schema.json anywhere under src/) and the shared theme are handed to the generator, which
# rewrites a header only when its content changed, so a layout edit recompiles only the screen that uses it.
function(corvala_layouts layer dir)
  file(GLOB_RECURSE layouts CONFIGURE_DEPENDS ${dir}/*.xml)
  list(FILTER layouts INCLUDE REGEX "/ui/[^/]+\\.xml$")
  if(NOT layouts)
    return()
  endif()
  file(GLOB_RECURSE schemas CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.layout-schema.json)
  set(schema_args)
  foreach(schema IN LISTS schemas)
    list(APPEND schema_args --schema ${schema})
  endforeach()
  set(theme ${CMAKE_SOURCE_DIR}/content/theme/theme.json)
  set(theme_args)
  set(theme_deps)
  if(EXISTS ${theme})
    set(theme_args --theme ${theme})
    set(theme_deps ${theme})
  endif()
  set(outputs)
  foreach(xml IN LISTS layouts)
    get_filename_component(name ${xml} NAME_WE)
    set(out ${CORVALA_GEN_DIR}/ui/${name}Gen.h)
    add_custom_command(OUTPUT ${out}
      COMMAND corvala-bindgen --out ${out} ${schema_args} ${theme_args} ${xml}
      DEPENDS corvala-bindgen ${xml} ${schemas} ${theme_deps}
      COMMENT "Binding ${name}" VERBATIM)
    list(APPEND outputs ${out})
  endforeach()
  target_sources(${layer} PRIVATE ${outputs})
endfunction()

# Journeys anywhere under src/ run as CTest entries through the driver.
function(corvala_journeys)
  file(GLOB_RECURSE journeys CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.journey ${CMAKE_SOURCE_DIR}/tools/*.journey)
  foreach(j IN LISTS journeys)
    get_filename_component(jdir ${j} DIRECTORY)
    if(jdir MATCHES "/include$")
      continue()
    endif()
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${j})
    add_test(NAME journey/${rel} COMMAND corvala-drive ${j} --out ${CMAKE_BINARY_DIR}/journeys
      --content ${CORVALA_SAMPLE_CONTENT})
    set_tests_properties(journey/${rel} PROPERTIES TIMEOUT 300 FIXTURES_REQUIRED sample_content
      COST ${CORVALA_JOURNEY_COST})
  endforeach()
endfunction()
