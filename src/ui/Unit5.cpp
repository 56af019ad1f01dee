// The right hand, palm side window's stored design.
#include "Unit5.h"

#include "Colors.h"

namespace kelvaro {

// Gives the common picture window the captions, layout, colour and photograph for the right hand
// seen from the palm side.
TForm5* Form5 = nullptr;

namespace {
// The last label and the edit positions sit 8 lower than in the sibling designs (248, 408, 464
// against 256, 416, 472), so the gaps between them stay equal; move the three together.
const PictureFormDesign Design{
    .ObjectName = "Form5",
    .StoredColor = clBlue,
    .StoredPosition = {220, 130},
    .HandText = "right hand",
    .StaticText1Caption = "right hand ",
    .StaticText1Width = 91,
    .StaticText2Caption = "meridian - ",
    .StaticText2Width = 89,
    .StaticText3Caption = "kelvaro - ",
    .StaticText3Left = 248,
    .StaticText3Width = 137,
    .StaticText3Height = 24,
    .Button1FontHeight = 16,
    .Edit1Left = 408,
    .Edit23Left = 464,
    .Picture = Photograph::RightPalm,
};
}  // namespace

TForm5::TForm5(QWidget* owner) : TPictureForm(owner, Design) {}

}  // namespace kelvaro
