// The right hand, back of the fingers window's stored design.
#include "Unit3.h"

#include "Colors.h"

namespace kelvaro {

// Gives the common picture window the captions, layout, colour and photograph for the right hand
// seen from the back of the fingers.
TForm3* Form3 = nullptr;

namespace {
// Internal linkage lets each picture window's source file have its own constant called Design
// without a clash at link time. The blanks around the kelvaro caption are part of the stored text.
const PictureFormDesign Design{
    .ObjectName = "Form3",
    .StoredColor = clMaroon,
    .StoredPosition = {282, 180},
    .HandText = "right hand",
    .StaticText1Caption = "right hand",
    .StaticText1Width = 86,
    .StaticText2Caption = "meridian - ",
    .StaticText2Width = 89,
    .StaticText3Caption = "  kelvaro - ",
    .StaticText3Left = 256,
    .StaticText3Width = 145,
    .StaticText3Height = 24,
    .Button1FontHeight = 16,
    .Edit1Left = 416,
    .Edit23Left = 472,
    .Picture = Photograph::RightBack,
};
}  // namespace

TForm3::TForm3(QWidget* owner) : TPictureForm(owner, Design) {}

}  // namespace kelvaro
