<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>NowPeriod</name>
    <message numerus="yes">
        <source>In %n minutes (%1) the point changes to %2</source>
        <translation>
            <numerusform>In %n minute (%1) the point changes to %2</numerusform>
            <numerusform>In %n minutes (%1) the point changes to %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlannerTime</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WatchList</name>
    <message numerus="yes">
        <source>%1 opens for a %2 at %3 (in %n minutes): %4, %5</source>
        <translation>
            <numerusform>%1 opens for a %2 at %3 (in %n minute): %4, %5</numerusform>
            <numerusform>%1 opens for a %2 at %3 (in %n minutes): %4, %5</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 opened for a %2 at %3 (%n minutes ago): %4, %5</source>
        <translation>
            <numerusform>%1 opened for a %2 at %3 (%n minute ago): %4, %5</numerusform>
            <numerusform>%1 opened for a %2 at %3 (%n minutes ago): %4, %5</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvaro::FindView</name>
    <message numerus="yes">
        <source>%1 next opens in working hours on %2 %3, %4 (%n minutes; its period is %5)</source>
        <translation>
            <numerusform>%1 next opens in working hours on %2 %3, %4 (%n minute; its period is %5)</numerusform>
            <numerusform>%1 next opens in working hours on %2 %3, %4 (%n minutes; its period is %5)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvaro::PatientChooser</name>
    <message numerus="yes">
        <source>Forget all %n patients of your list? The list file is removed.</source>
        <translation>
            <numerusform>Forget the %n patient of your list? The list file is removed.</numerusform>
            <numerusform>Forget all %n patients of your list? The list file is removed.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvaro::PlaceBar</name>
    <message numerus="yes">
        <source>%n more places have this name; type “%1, state or country” for another.</source>
        <translation>
            <numerusform>%n more place has this name; type “%1, state or country” for another.</numerusform>
            <numerusform>%n more places have this name; type “%1, state or country” for another.</numerusform>
        </translation>
    </message>
</context>
</TS>
