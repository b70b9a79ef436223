# Settings of the build, written into a generated header that the core includes.
set(MIRVO_BUILD_NUMBER "2421" CACHE STRING "The client's build number, as the service knows it")
configure_file(${CMAKE_SOURCE_DIR}/cmake/MirvoBuildConfig.h.in
               ${CMAKE_BINARY_DIR}/generated/MirvoBuildConfig.h @ONLY)
