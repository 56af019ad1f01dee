// TForm3, the picture window of the right hand, back of the fingers: the common picture window with
// this window's stored design.
#pragma once

#include "PictureForm.h"

namespace kelvaro {

class TForm3 : public TPictureForm {
    Q_OBJECT

 public:
    explicit TForm3(QWidget* owner);
};

extern TForm3* Form3;

}  // namespace kelvaro
