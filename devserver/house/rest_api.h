// The house's REST interface, apart from any transport.
#pragma once

#include <string>

#include "devserver/house/house.h"

namespace baize::house {

struct Request {
  std::string Method;
  // From the root of the server: "/api/me".
  std::string Path;
  // The value of that header.
  std::string Authorization;
  std::string Body;
};

struct Reply {
  int Status = 0;
  // Always JSON.
  std::string Body;
};

Reply Answer(House& house, const Request& request);

}  // namespace baize::house
