// The left hand, back of the fingers window's stored design.
#include "Unit2.h"

#include "Colors.h"

namespace kelvaro {

// Gives the common picture window the stored values that make it the left hand seen from the back
// of the fingers: its captions, place, colour and photograph.
TForm2* Form2 = nullptr;

namespace {
// Designated initialisers must keep the order in which PictureFormDesign declares its fields. The
// button font height is 13 here, against 16 in the three sibling designs.
const PictureFormDesign Design{
    .ObjectName = "Form2",
    .StoredColor = clOlive,
    .StoredPosition = {310, 202},
    .HandText = "left hand",
    .StaticText1Caption = "left hand",
    .StaticText1Width = 91,
    .StaticText2Caption = "meridian - ",
    .StaticText2Width = 89,
    .StaticText3Caption = "kelvaro -",
    .StaticText3Left = 256,
    .StaticText3Width = 140,
    .StaticText3Height = 24,
    .Button1FontHeight = 13,
    .Edit1Left = 416,
    .Edit23Left = 472,
    .Picture = Photograph::LeftBack,
};
}  // namespace

TForm2::TForm2(QWidget* owner) : TPictureForm(owner, Design) {}

}  // namespace kelvaro
