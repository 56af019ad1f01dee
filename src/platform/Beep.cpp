// Routes beeps to the application object, or straight to Qt without one.
#include "Beep.h"

#include "Application.h"

namespace kelvaro {

void MessageBeep(unsigned type) {
    if (const TApplication* app = Application()) {
        app->Beep(type);
    } else {
        QApplication::beep();
    }
}

}  // namespace kelvaro
