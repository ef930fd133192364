# The 15 smileys as the GIF files that posts address ("…/3.gif"), made from the bitmaps in
# data/smilies with ImageMagick at build time: the bitmap's background colour, the one of its
# top-left pixel, becomes transparent, as a forum page shows the smileys. A clan puts them on
# its own web space and enters that folder as "Smiley-Adresse:".
find_program(TARVOLIN_IMAGEMAGICK_CONVERT convert REQUIRED)

set(TARVOLIN_SMILEY_GIF_DIR ${CMAKE_BINARY_DIR}/smilies/gif)
set(TARVOLIN_SMILEY_GIFS)
foreach(number RANGE 1 15)
  set(bitmap ${PROJECT_SOURCE_DIR}/data/smilies/${number}.bmp)
  set(gif ${TARVOLIN_SMILEY_GIF_DIR}/${number}.gif)
  add_custom_command(
    OUTPUT ${gif}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TARVOLIN_SMILEY_GIF_DIR}
    COMMAND ${TARVOLIN_IMAGEMAGICK_CONVERT} ${bitmap} -alpha set -fill none
            -draw "matte 0,0 replace" -strip ${gif}
    DEPENDS ${bitmap}
    VERBATIM)
  list(APPEND TARVOLIN_SMILEY_GIFS ${gif})
endforeach()
add_custom_target(tarvolin_smiley_gifs ALL DEPENDS ${TARVOLIN_SMILEY_GIFS})

if(WIN32)
  install(FILES ${TARVOLIN_SMILEY_GIFS} DESTINATION bin/smilies/gif)
else()
  install(FILES ${TARVOLIN_SMILEY_GIFS} DESTINATION share/tarvolin/smilies/gif)
endif()
