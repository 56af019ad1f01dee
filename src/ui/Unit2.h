// TForm2, the picture window of the left hand, back of the fingers: the common picture window with
// this window's stored design.
#pragma once

#include "PictureForm.h"

namespace kelvaro {

class TForm2 : public TPictureForm {
    Q_OBJECT

 public:
    explicit TForm2(QWidget* owner);
};

extern TForm2* Form2;

}  // namespace kelvaro
