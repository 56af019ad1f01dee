// The About text. The home page address comes from the build, so the desktop
// files and this window always show the same one.
#include "AboutText.h"

#include <QCoreApplication>

#include "ProgramTexts.h"

namespace kelvaro {

QStringList AboutLines() {
    // The misspellings and the doubled blanks are the program's own text,
    // kept on purpose: users know the window by it, so it is not corrected.
    // One message for the whole text, so that a translation is free to break
    // its lines where its own words fall; the English is the lines above.
    const QString text = QCoreApplication::translate(
        "kelvaro::AboutText",
        "          The  biorythmic  acupuncture  is an  independent  method   of  treatment.\n"
        "This  method  used  do  not  take  into  account  a  status  of  disease.\n"
        "The  treatment will be carried out only throug one needle is neces sary enter the\n"
        "important  condition  in  correct way  presence of an kelvaro,  in which needle\n"
        "in  the  activity  of  a meridian,  the certain  point opens.  In  the same activity  "
        "of a\n"
        "meridian the  certain  point  opens   moment  of  time  is  the  main   source  of  "
        "an\n"
        "exchange   of  energy   in  a   body.  At  production  needle   in  an kelvaro the\n"
        "superfluous  energy  leaves  (abandons)  a  body,  and  insufficient  enters,  that\n"
        "results  in balance  organism as a whole.  The  needle  is entered in the point for\n"
        "20 - 30 of minutes perpendiculary.");
    QStringList lines = text.split(u'\n');
    lines << QString() << QStringLiteral("           ") + HomePageAddress();
    return lines;
}

}  // namespace kelvaro
