# Third-party libraries, all from the distribution.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(Protobuf REQUIRED)
find_package(CURL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(LIBDEFLATE REQUIRED IMPORTED_TARGET libdeflate)
find_package(CLI11 CONFIG QUIET)
find_package(benchmark QUIET)
pkg_check_modules(HARFBUZZ IMPORTED_TARGET harfbuzz)
find_package(Freetype REQUIRED)

add_library(corvala_asio INTERFACE)
target_compile_definitions(corvala_asio INTERFACE ASIO_STANDALONE ASIO_NO_DEPRECATED)
target_link_libraries(corvala_asio INTERFACE Threads::Threads)

# Every library of the distribution that the layers use, as one target: the engine links it, and so does a
# program that loads the layers as a shared library (CorvalaTargets.cmake) and calls one of them itself. The
# font renderer draws glyph pictures in the packer only, which links it itself: the client does not load it. Nor
# does it link the mixer, which the audio layer loads when it opens the sound device (engine/audio/Audio.cpp).
add_library(corvala_externals INTERFACE)
target_include_directories(corvala_externals INTERFACE
  $<TARGET_PROPERTY:SDL2_mixer::SDL2_mixer,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(corvala_externals INTERFACE
  SDL2::SDL2 SDL2_image::SDL2_image
  CURL::libcurl ZLIB::ZLIB OpenSSL::Crypto nlohmann_json::nlohmann_json pugixml::pugixml fmt::fmt
  PkgConfig::LIBZIP PkgConfig::LIBDEFLATE PkgConfig::HARFBUZZ Freetype::Freetype corvala_asio Threads::Threads
  protobuf::libprotobuf ${CMAKE_DL_LIBS})
