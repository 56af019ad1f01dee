// TForm4, the picture window of the left hand, palm side: the common picture window with
// this window's stored design.
#pragma once

#include "PictureForm.h"

namespace kelvaro {

class TForm4 : public TPictureForm {
    Q_OBJECT

 public:
    explicit TForm4(QWidget* owner);
};

extern TForm4* Form4;

}  // namespace kelvaro
