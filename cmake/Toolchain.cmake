# Compiler and linker settings shared by every target of the project.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # Without this sloppiness the cache passes over every file built with a precompiled header: the platform layer.
  set(HM_CCACHE ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${HM_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${HM_CCACHE})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
  add_link_options(-fuse-ld=mold)
endif()

# Single precision stays single precision, and results are the same on every machine.
add_compile_options(-ffp-contract=off -fno-fast-math)

set(HM_WARNINGS -Wall -Wextra -Wshadow=local -Wnon-virtual-dtor -Wcast-align -Woverloaded-virtual -Wformat=2)
if(HM_WERROR)
  list(APPEND HM_WARNINGS -Werror)
endif()

if(HM_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Applies the project's warnings to one of its own targets (never to third-party code).
function(hm_warnings target)
  target_compile_options(${target} PRIVATE ${HM_WARNINGS})
endfunction()
