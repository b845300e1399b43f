# The spotless executable, and the session scripting library that its tests
# also link.
find_package(CLI11 CONFIG REQUIRED)

add_library(spotless_session STATIC
  session/queries.cpp
  session/runner.cpp
  session/script.cpp
  session/value.cpp
  session/what.cpp
)
target_include_directories(spotless_session PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(spotless_session PUBLIC eng_core game_shell)

# The SDL developer's runner replaces the one that says there is no window.
if(SPOTLESS_SDL AND TARGET eng_sdl AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/windowed_sdl.cpp)
  set(SPOTLESS_WINDOWED windowed_sdl.cpp)
  set(SPOTLESS_WINDOWED_LIBS eng_sdl)
else()
  set(SPOTLESS_WINDOWED windowed_headless.cpp)
  set(SPOTLESS_WINDOWED_LIBS)
endif()

add_executable(spotless
  main.cpp
  bootstrap.cpp
  clip_lengths.cpp
  command_line.cpp
  lint_mode.cpp
  scene_folders.cpp
  ${SPOTLESS_WINDOWED}
)
target_compile_definitions(spotless PRIVATE SPOTLESS_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
target_link_libraries(spotless PRIVATE spotless_session spotless_game eng_audio CLI11::CLI11 ${SPOTLESS_WINDOWED_LIBS})
