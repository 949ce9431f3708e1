#pragma once

// Where the project lives, for the About box, the track list's footer and
// the package data (a test keeps packaging/ and debian/ in step with these).
inline const char* const PRODUCT_HOMEPAGE = "https://github.com/vireldo/vireldo";
// The maintainers' address. Still the stand-in it was: the project has not
// named a mailbox yet.
inline const char* const PRODUCT_CONTACT_MAIL = "info@vireldo.example";
