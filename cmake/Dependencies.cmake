find_package(PkgConfig REQUIRED)

# What the game itself links. Tools and tests find what only they need.
pkg_check_modules(Libraries REQUIRED IMPORTED_TARGET
  sdl2 SDL2_mixer alsa vorbisfile glesv2
  freetype2 harfbuzz icu-uc icu-i18n
  libavformat libavcodec libavutil libswscale libswresample
  pugixml libzip libzstd zlib libcrypto fmt spdlog stb
  libcurl sqlite3)

# The SQLite wrapper has no pkg-config file. It is a static library, so SQLite itself must follow it.
find_library(SQLiteCpp SQLiteCpp REQUIRED)
set_property(TARGET PkgConfig::Libraries APPEND PROPERTY INTERFACE_LINK_LIBRARIES ${SQLiteCpp} sqlite3)
