set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

option(DOLLFORGE_WERROR "Treat warnings as errors" ON)
set(DOLLFORGE_SANITIZERS "" CACHE STRING "Sanitizers to build with, separated by commas")

# No fused multiply-add, so that a seed and its input give the same run on every processor.
add_compile_options(-Wall -Wextra -Wshadow=local -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers
    -ffp-contract=off)
# GCC 12 sees overlapping copies in ordinary string concatenation (its bug 105329).
add_compile_options(-Wno-restrict)
if(DOLLFORGE_WERROR)
    add_compile_options(-Werror)
endif()
if(DOLLFORGE_SANITIZERS)
    add_compile_options(-fsanitize=${DOLLFORGE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS DOLLFORGE_SANITIZED)
    add_link_options(-fsanitize=${DOLLFORGE_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
# gold links several times faster than the default linker. Debian 12's mold is faster still, but it can place a
# thread-local variable so that the loader fails to protect the relocated data, depending on the program's layout.
add_link_options(-fuse-ld=gold)
