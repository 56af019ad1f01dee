// TForm5, the picture window of the right hand, palm side: the common picture window with
// this window's stored design.
#pragma once

#include "PictureForm.h"

namespace kelvaro {

class TForm5 : public TPictureForm {
    Q_OBJECT

 public:
    explicit TForm5(QWidget* owner);
};

extern TForm5* Form5;

}  // namespace kelvaro
