// The left hand, palm side window's stored design.
#include "Unit4.h"

#include "Colors.h"

namespace kelvaro {

// Gives the common picture window the captions, layout, colour and photograph for the left hand
// seen from the palm side.
TForm4* Form4 = nullptr;

namespace {
// The trailing blanks in the three captions are stored text, not slips of typing, so trimming them
// changes the strings handed to the base window. A field misplaced against PictureFormDesign's
// declaration order does not compile.
const PictureFormDesign Design{
    .ObjectName = "Form4",
    .StoredColor = clGreen,
    .StoredPosition = {256, 154},
    .HandText = "left hand",
    .StaticText1Caption = "left hand  ",
    .StaticText1Width = 86,
    .StaticText2Caption = "meridian -  ",
    .StaticText2Width = 94,
    .StaticText3Caption = "kelvaro -     ",
    .StaticText3Left = 256,
    .StaticText3Width = 145,
    .StaticText3Height = 25,
    .Button1FontHeight = 16,
    .Edit1Left = 416,
    .Edit23Left = 472,
    .Picture = Photograph::LeftPalm,
};
}  // namespace

TForm4::TForm4(QWidget* owner) : TPictureForm(owner, Design) {}

}  // namespace kelvaro
