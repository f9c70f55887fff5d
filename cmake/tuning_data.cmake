# Runs the layout program and compiles its output as the target pq_tuning_data.
if(CMAKE_CROSSCOMPILING)
    set(PQ_HOST_CXX_COMPILER c++ CACHE STRING "Compiler for programs that run on the build machine")
    set(lay_out ${PROJECT_BINARY_DIR}/host/pq_lay_out)
    include(ExternalProject)
    ExternalProject_Add(pq_lay_out
        SOURCE_DIR ${PROJECT_SOURCE_DIR}/tuning
        BINARY_DIR ${PROJECT_BINARY_DIR}/host
        # The empty settings keep the device's toolchain from leaking in through the environment.
        CMAKE_ARGS -DCMAKE_CXX_COMPILER=${PQ_HOST_CXX_COMPILER} -DCMAKE_BUILD_TYPE=Release
            -DCMAKE_TOOLCHAIN_FILE= -DCMAKE_CXX_FLAGS= -DCMAKE_EXE_LINKER_FLAGS=
        BUILD_ALWAYS ON
        BUILD_BYPRODUCTS ${lay_out}
        INSTALL_COMMAND "")
else()
    add_subdirectory(tuning)
    set(lay_out $<TARGET_FILE:pq_lay_out>)
endif()

set(generated ${PROJECT_BINARY_DIR}/generated)
add_custom_command(
    OUTPUT ${generated}/tuning_data.cpp
    BYPRODUCTS ${generated}/tuning_data.h ${generated}/base_params.bin ${generated}/scene_tables.bin
    COMMAND ${lay_out} ${generated}
    DEPENDS pq_lay_out ${lay_out}
    COMMENT "Laying out the tuning data"
    VERBATIM)

add_library(pq_tuning_data STATIC ${generated}/tuning_data.cpp)
target_include_directories(pq_tuning_data PUBLIC ${generated} PRIVATE ${PROJECT_SOURCE_DIR})
