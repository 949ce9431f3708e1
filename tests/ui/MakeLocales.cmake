# cmake -DLOCALEDEF=<localedef> -DDIR=<folder> -P MakeLocales.cmake
# Makes the C library locales the decimal-comma tests run in.
file(MAKE_DIRECTORY ${DIR})
foreach(locale de_DE fr_FR)
  if(NOT EXISTS ${DIR}/${locale}.UTF-8/LC_NUMERIC)
    execute_process(COMMAND ${LOCALEDEF} -i ${locale} -f UTF-8 ${DIR}/${locale}.UTF-8
      RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "localedef could not make ${locale}.UTF-8 (is the package locales installed?)")
    endif()
  endif()
endforeach()
