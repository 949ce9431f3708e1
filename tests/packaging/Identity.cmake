# The release, the id and the home page are said in several files: the window,
# the AppStream data, the Debian package. They must agree.
function(expect file text)
  file(READ ${SOURCE}/${file} content)
  string(FIND "${content}" "${text}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${file} does not say ${text}")
  endif()
endfunction()

file(READ ${SOURCE}/src/base/ProductInfo.h product)
string(REGEX MATCH "PRODUCT_HOMEPAGE = \"([^\"]+)\"" _ "${product}")
set(homepage ${CMAKE_MATCH_1})
if(NOT homepage MATCHES "^https://" OR homepage MATCHES "example")
  message(FATAL_ERROR "no real home page: ${homepage}")
endif()

expect(debian/changelog "vireldo (${RELEASE})")
expect(debian/control "Homepage: ${homepage}\n")
expect(packaging/vireldo.metainfo.xml "<id>${APP_ID}</id>")
expect(packaging/vireldo.metainfo.xml "<release version=\"${RELEASE}\"")
expect(packaging/vireldo.metainfo.xml "<url type=\"homepage\">${homepage}</url>")
expect(src/ui/About.h "PRODUCT_SUBVERSION = \"V${RELEASE}\"")
expect(src/app/Caption.cpp " - Vireldo 2000 V${RELEASE} - ")
