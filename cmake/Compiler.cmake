set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Fused multiply-add would make PowerPC and x86 disagree about pixels and weather.
add_compile_options(-Wall -Wextra -Wshadow -ffp-contract=off $<$<BOOL:${MORVEK_WERROR}>:-Werror>)
