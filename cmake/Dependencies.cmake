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

# GLib's message bus, for the desktop's notifications. Only the sources that speak to the bus see its headers, so that
# no other source's command changes for it.
pkg_check_modules(Gio REQUIRED gio-2.0)
