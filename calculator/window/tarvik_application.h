#pragma once

#include "qtsupport/guarded_application.h"

namespace tarvik {

// The calculator program: its name, icon and font; an exception that ends a command is shown.
class TarvikApplication : public GuardedApplication {
  public:
    TarvikApplication(int& argc, char** argv);
};

} // namespace tarvik
