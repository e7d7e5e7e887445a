# The fonts come from their Debian packages and ship in the data folder.
foreach(font quicksand/Quicksand-Bold.ttf dejavu/DejaVuSans-Bold.ttf)
  cmake_path(GET font FILENAME name)
  configure_file(/usr/share/fonts/truetype/${font} ${PROJECT_BINARY_DIR}/data/fonts/${name} COPYONLY)
endforeach()
