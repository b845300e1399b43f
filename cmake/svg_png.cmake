# Pictures rendered from our SVG art at build time, with librsvg's command
# line (rsvg-convert, Debian's librsvg2-bin), for every build that ships a
# PNG: the desktop icons in the hicolor theme, the browser page's app icons.
# The same SVG and size always give the same bytes, so the packages that hold
# them stay reproducible.
#
# spotless_svg_png(SVG file OUTPUT file SIZE pixels [CONTENT pixels] [BACKGROUND colour])
#   renders SVG into a square PNG of SIZE pixels. CONTENT, smaller than SIZE,
#   draws the picture that big in the middle, the rest left as margin (as a
#   maskable icon wants its safe zone); BACKGROUND (a CSS colour) fills what
#   the picture leaves transparent. A target that DEPENDS on OUTPUT has it made.
function(spotless_svg_png)
  cmake_parse_arguments(PARSE_ARGV 0 png "" "SVG;OUTPUT;SIZE;CONTENT;BACKGROUND" "")
  if(NOT png_SVG OR NOT png_OUTPUT OR NOT png_SIZE)
    message(FATAL_ERROR "spotless_svg_png needs SVG, OUTPUT and SIZE")
  endif()
  find_program(SPOTLESS_RSVG_CONVERT rsvg-convert NO_CMAKE_FIND_ROOT_PATH)
  if(NOT SPOTLESS_RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert is not installed: it renders the icons (Debian's librsvg2-bin; scripts/install-deps.sh installs it)")
  endif()
  if(NOT png_CONTENT)
    set(png_CONTENT ${png_SIZE})
  endif()
  if(png_CONTENT GREATER png_SIZE)
    message(FATAL_ERROR "spotless_svg_png: CONTENT ${png_CONTENT} is larger than SIZE ${png_SIZE} for ${png_OUTPUT}")
  endif()
  math(EXPR margin "(${png_SIZE} - ${png_CONTENT}) / 2")
  set(background "")
  if(png_BACKGROUND)
    set(background --background-color ${png_BACKGROUND})
  endif()
  get_filename_component(folder ${png_OUTPUT} DIRECTORY)
  add_custom_command(OUTPUT ${png_OUTPUT}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${SPOTLESS_RSVG_CONVERT} --width ${png_CONTENT} --height ${png_CONTENT}
            --page-width ${png_SIZE} --page-height ${png_SIZE} --left ${margin} --top ${margin}
            ${background} --output ${png_OUTPUT} ${png_SVG}
    DEPENDS ${png_SVG}
    COMMENT "Rendering ${png_OUTPUT}"
    VERBATIM)
endfunction()
