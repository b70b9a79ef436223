# Settings of the build, written into a generated header that the core includes. The defaults
# point the client at the local service (tools/local-service) on this machine.
set(MIRVO_BUILD_NUMBER "2421" CACHE STRING "The client's build number, as the service knows it")
set(MIRVO_MAIN_HOST "127.0.0.1:8421" CACHE STRING "Host (and port) of the service's main endpoint")
set(MIRVO_OPTIONS_HOST "127.0.0.1:8421" CACHE STRING "Host (and port) of the service's options endpoint")
set(MIRVO_TEST_HOST "127.0.0.1:8421" CACHE STRING "Host (and port) of the service's test endpoint")
set(MIRVO_SCRAMBLER_KEY "5f3a9c0e7b21d4c8e6f09a13b7d25c4e" CACHE STRING
    "The 32 hexadecimal characters the request-field scrambler uses; the service must use the same")
if(NOT MIRVO_SCRAMBLER_KEY MATCHES "^[0-9a-fA-F]+$")
    message(FATAL_ERROR "MIRVO_SCRAMBLER_KEY must be hexadecimal characters")
endif()
# The diagnostic log goes up over https only, to "/log.php" on this host.
set(MIRVO_LOG_HOST "127.0.0.1:8421" CACHE STRING "Host (and port) that receives diagnostic logs (https, plain http for a loopback host)")
if(NOT MIRVO_LOG_HOST MATCHES "^[A-Za-z0-9.-]+(:[0-9]+)?$")
    message(FATAL_ERROR "MIRVO_LOG_HOST must be a host name or address with an optional port")
endif()
# The store page the rating question opens, and the advertising account of the main screen's
# banner (the banner stand-in never reaches the network).
set(MIRVO_STORE_URL "https://www.mirvo.example/app" CACHE STRING "The application's store page")
set(MIRVO_AD_PUBLISHER_ID "1" CACHE STRING "Publisher id of the advertising account")
set(MIRVO_AD_SPACE_ID "1" CACHE STRING "Ad-space id of the advertising account")
if(NOT MIRVO_AD_PUBLISHER_ID MATCHES "^[0-9]+$" OR NOT MIRVO_AD_SPACE_ID MATCHES "^[0-9]+$")
    message(FATAL_ERROR "The advertising ids must be whole numbers")
endif()
configure_file(${CMAKE_SOURCE_DIR}/cmake/MirvoBuildConfig.h.in
               ${CMAKE_BINARY_DIR}/generated/MirvoBuildConfig.h @ONLY)
