#pragma once

#include <string>

class ServiceDatabase;

// The page the client opens to buy credit. Its one parameter p is the scrambled query
// l=1&v=<build>&c=<client>&e=<user name>&d=<scrambled password>; the page is shown only for a
// query of that shape whose user and password are right.
namespace BuyCreditPage {
struct Page {
    int status;
    std::string html;
};
// p as it arrived (percent-decoded once by the server).
Page answer(const std::string& p, ServiceDatabase& database, const std::string& key);
}  // namespace BuyCreditPage
