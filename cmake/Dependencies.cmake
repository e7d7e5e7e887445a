find_package(PkgConfig REQUIRED)

# What the game itself links. Tools and tests find what only they need.
pkg_check_modules(Libraries REQUIRED IMPORTED_TARGET
  sdl2 SDL2_mixer vorbisfile glesv2
  freetype2 harfbuzz icu-uc icu-i18n
  libavformat libavcodec libavutil libswscale libswresample
  pugixml libzip libzstd zlib libcrypto fmt spdlog stb
  libcurl sqlite3)
