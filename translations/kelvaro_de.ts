<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AtomicFile</name>
    <message>
        <source>It is a named pipe, which the Planner does not write: without a reader the window would wait for good.</source>
        <translation>Es ist eine benannte Pipe, in die der Planer nicht schreibt: ohne Leser würde das Fenster endlos warten.</translation>
    </message>
    <message>
        <source>It is a disk device, not a file; writing would destroy its data.</source>
        <translation>Es ist ein Laufwerksgerät, keine Datei; Schreiben würde seine Daten zerstören.</translation>
    </message>
    <message>
        <source>It is not a file but a socket or another special entry.</source>
        <translation>Es ist keine Datei, sondern ein Socket oder ein anderer Sondereintrag.</translation>
    </message>
    <message>
        <source>%1: %2 is a system folder (%3), not a place for files.</source>
        <translation>%1: %2 ist ein Systemordner (%3), kein Ort für Dateien.</translation>
    </message>
    <message>
        <source>Kelvaro Planner</source>
        <translation>Kelvaro-Planer</translation>
    </message>
    <message>
        <source>Could not write the file %1:
%2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden:
%2</translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>Reminders of the points to come, and the current period in the tray</source>
        <translation>Erinnerungen an die kommenden Punkte und die aktuelle Periode im Infobereich</translation>
    </message>
    <message>
        <source>%1 could not be removed</source>
        <translation>%1 konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>ClockPicture</name>
    <message>
        <source>Man</source>
        <translation>Mann</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>Frau</translation>
    </message>
    <message>
        <source>Organ clock</source>
        <translation>Organuhr</translation>
    </message>
</context>
<context>
    <name>Conversions</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist keine gültige ganze Zahl</translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>yyyy-MM-dd</source>
        <extracomment>How a date is written for a person to read, as a QDate format (yyyy year, MM month, dd day; M and d without a leading zero).</extracomment>
        <translation>dd.MM.yyyy</translation>
    </message>
</context>
<context>
    <name>NowPeriod</name>
    <message>
        <source>Woman %1; Man %2</source>
        <translation>Frau %1; Mann %2</translation>
    </message>
    <message numerus="yes">
        <source>In %n minutes (%1) the point changes to %2</source>
        <translation>
            <numerusform>In %n Minute (%1) wechselt der Punkt zu %2</numerusform>
            <numerusform>In %n Minuten (%1) wechselt der Punkt zu %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NowStrip</name>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
</context>
<context>
    <name>PatientList</name>
    <message>
        <source>The name is empty.</source>
        <translation>Der Name ist leer.</translation>
    </message>
    <message>
        <source>The name is longer than %1 characters.</source>
        <translation>Der Name ist länger als %1 Zeichen.</translation>
    </message>
    <message>
        <source>The name holds a control character or a line break.</source>
        <translation>Der Name enthält ein Steuerzeichen oder einen Zeilenumbruch.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text.</source>
        <translation>Die Datei ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>It holds more than %1 patients.</source>
        <translation>Die Liste enthält mehr als %1 Patienten.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>It does not start with &quot;woman&quot; or &quot;man&quot; and a tab.</source>
        <translation>Am Anfang stehen nicht „woman“ oder „man“ und ein Tabulator.</translation>
    </message>
    <message>
        <source>The name starts or ends with a space.</source>
        <translation>Der Name beginnt oder endet mit einem Leerzeichen.</translation>
    </message>
    <message>
        <source>The name %1 is there twice.</source>
        <translation>Der Name %1 kommt zweimal vor.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Es ist keine Datei.</translation>
    </message>
    <message>
        <source>It is larger than a list of patients can be.</source>
        <translation>Die Datei ist größer, als eine Patientenliste sein kann.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>PatientTitle</name>
    <message>
        <source>For %1: %2</source>
        <translation>Für %1: %2</translation>
    </message>
</context>
<context>
    <name>Photographs</name>
    <message>
        <source>The photograph %1 cannot be read: %2</source>
        <translation>Das Foto %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The photograph %1 is damaged: not a whole 8-bit PPM picture</source>
        <translation>Das Foto %1 ist beschädigt: kein vollständiges 8-Bit-PPM-Bild</translation>
    </message>
    <message>
        <source>The photograph %1 cannot be read whole</source>
        <translation>Das Foto %1 kann nicht vollständig gelesen werden</translation>
    </message>
</context>
<context>
    <name>PlanPrinter</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>PlannerTime</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>on the hour</source>
        <translation>zur vollen Stunde</translation>
    </message>
    <message>
        <source>about %1 before the hour</source>
        <translation>etwa %1 vor der vollen Stunde</translation>
    </message>
    <message>
        <source>about %1 after the hour</source>
        <translation>etwa %1 nach der vollen Stunde</translation>
    </message>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>on %1</source>
        <translation>am %1</translation>
    </message>
    <message>
        <source> The main window keeps the clock time.</source>
        <translation> Das Hauptfenster behält die Uhrzeit.</translation>
    </message>
    <message>
        <source>True solar time at %1</source>
        <translation>Wahre Sonnenzeit bei %1</translation>
    </message>
    <message>
        <source>%1: the sun&apos;s date lies outside 2002-2061 %2.</source>
        <translation>%1: das Sonnendatum liegt %2 außerhalb von 2002-2061.</translation>
    </message>
    <message>
        <source>%1: the periods start %2 on the clock until the clocks switch %3, then %4.</source>
        <translation>%1: die Perioden beginnen laut Uhr %2, bis die Uhren %3 umgestellt werden, danach %4.</translation>
    </message>
    <message>
        <source>%1: the periods start %2 on the clock %3.</source>
        <translation>%1: die Perioden beginnen %3 laut Uhr %2.</translation>
    </message>
</context>
<context>
    <name>RangeMessages</name>
    <message>
        <source>Invalid YEAR, year range: 2002-2061</source>
        <translation>Ungültiges JAHR, Jahresbereich: 2002-2061</translation>
    </message>
    <message>
        <source>Invalid MONTH, month range: 1-12</source>
        <translation>Ungültiger MONAT, Monatsbereich: 1-12</translation>
    </message>
    <message>
        <source>Invalid DAY, day range: 1-%1</source>
        <translation>Ungültiger TAG, Tagesbereich: 1-%1</translation>
    </message>
    <message>
        <source>Invalid HOUR, hours range: 00-23)</source>
        <extracomment>The closing parenthesis is part of the message the program has always shown; a translation may leave it out.</extracomment>
        <translation>Ungültige STUNDE, Stundenbereich: 00-23</translation>
    </message>
    <message>
        <source>Invalid MINUTES, minutes range: 00-59</source>
        <translation>Ungültige MINUTEN, Minutenbereich: 00-59</translation>
    </message>
</context>
<context>
    <name>ReminderTray</name>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 ist ein Ordner</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 is on a read-only disk</source>
        <translation>%1 liegt auf einem schreibgeschützten Datenträger</translation>
    </message>
    <message>
        <source>%1 could not be written (is the disk full?)</source>
        <translation>%1 konnte nicht geschrieben werden (ist der Datenträger voll?)</translation>
    </message>
</context>
<context>
    <name>ViewPlans</name>
    <message>
        <source>man</source>
        <translation>Mann</translation>
    </message>
    <message>
        <source>woman</source>
        <translation>Frau</translation>
    </message>
    <message>
        <source>woman and man</source>
        <translation>Frau und Mann</translation>
    </message>
    <message>
        <source>Kelvaro plan for %1, %2</source>
        <translation>Kelvaro-Plan für %1, %2</translation>
    </message>
    <message>
        <source>The organ clock shows the points of the %1.</source>
        <translation>Die Organuhr zeigt die Punkte für: %1.</translation>
    </message>
    <message>
        <source>Kelvaro week from %1 to %2, %3</source>
        <translation>Kelvaro-Woche von %1 bis %2, %3</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>When %1 opens, %2</source>
        <translation>Wann sich %1 öffnet, %2</translation>
    </message>
</context>
<context>
    <name>WatchList</name>
    <message>
        <source>Any point of %1</source>
        <translation>Jeder Punkt des Meridians %1</translation>
    </message>
    <message>
        <source>for a woman or a man</source>
        <translation>für eine Frau oder einen Mann</translation>
    </message>
    <message>
        <source>for a man</source>
        <translation>für einen Mann</translation>
    </message>
    <message>
        <source>for a woman</source>
        <translation>für eine Frau</translation>
    </message>
    <message>
        <source>%1 %2, %3 minutes before</source>
        <translation>%1 %2, %3 Minuten vorher</translation>
    </message>
    <message>
        <source>man</source>
        <translation>Mann</translation>
    </message>
    <message>
        <source>woman</source>
        <translation>Frau</translation>
    </message>
    <message numerus="yes">
        <source>%1 opens for a %2 at %3 (in %n minutes): %4, %5</source>
        <translation>
            <numerusform>%1 öffnet sich um %3 (in %n Minute) – %2: %4, %5</numerusform>
            <numerusform>%1 öffnet sich um %3 (in %n Minuten) – %2: %4, %5</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 opened for a %2 at %3 (%n minutes ago): %4, %5</source>
        <translation>
            <numerusform>%1 hat sich um %3 geöffnet (vor %n Minute) – %2: %4, %5</numerusform>
            <numerusform>%1 hat sich um %3 geöffnet (vor %n Minuten) – %2: %4, %5</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvaro::AboutText</name>
    <message>
        <source>          The  biorythmic  acupuncture  is an  independent  method   of  treatment.
This  method  used  do  not  take  into  account  a  status  of  disease.
The  treatment will be carried out only throug one needle is neces sary enter the
important  condition  in  correct way  presence of an kelvaro,  in which needle
in  the  activity  of  a meridian,  the certain  point opens.  In  the same activity  of a
meridian the  certain  point  opens   moment  of  time  is  the  main   source  of  an
exchange   of  energy   in  a   body.  At  production  needle   in  an kelvaro the
superfluous  energy  leaves  (abandons)  a  body,  and  insufficient  enters,  that
results  in balance  organism as a whole.  The  needle  is entered in the point for
20 - 30 of minutes perpendiculary.</source>
        <translation>          Die biorhythmische Akupunktur ist eine eigenständige Behandlungsmethode.
Diese Methode berücksichtigt nicht den Zustand der Krankheit.
Die Behandlung erfolgt mit nur einer Nadel; dazu ist die wichtige Bedingung
richtig einzugeben: das Vorhandensein eines kelvaro, in dem sich für die Nadel
in der Aktivität eines Meridians der bestimmte Punkt öffnet. Der Zeitpunkt, zu dem
sich in derselben Aktivität eines Meridians der bestimmte Punkt öffnet, ist die
Hauptquelle des Energieaustauschs im Körper. Beim Setzen der Nadel in einen kelvaro
verlässt die überschüssige Energie den Körper, und fehlende Energie tritt ein, was
zum Gleichgewicht des Organismus als Ganzes führt. Die Nadel wird für 20 - 30
Minuten senkrecht in den Punkt gestochen.</translation>
    </message>
</context>
<context>
    <name>kelvaro::ClassicLines</name>
    <message>
        <source>-year- </source>
        <translation>-Jahr- </translation>
    </message>
    <message>
        <source>-month-</source>
        <translation>-Monat-</translation>
    </message>
    <message>
        <source>-day- </source>
        <translation>-Tag- </translation>
    </message>
    <message>
        <source>-time-</source>
        <translation>-Zeit-</translation>
    </message>
    <message>
        <source>meridian - </source>
        <translation>Meridian - </translation>
    </message>
</context>
<context>
    <name>kelvaro::CoreTerms</name>
    <message>
        <source>Lung</source>
        <translation>Lunge</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Milz-Pankreas</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Niere</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Leber</translation>
    </message>
    <message>
        <source>Pericardium</source>
        <translation>Perikard</translation>
    </message>
    <message>
        <source>Large Intestine</source>
        <translation>Dickdarm</translation>
    </message>
    <message>
        <source>Stomach</source>
        <translation>Magen</translation>
    </message>
    <message>
        <source>Small Intestine</source>
        <translation>Dünndarm</translation>
    </message>
    <message>
        <source>Urinary Bladder</source>
        <translation>Blase</translation>
    </message>
    <message>
        <source>Gall Bladder</source>
        <translation>Gallenblase</translation>
    </message>
    <message>
        <source>Triple Heater</source>
        <translation>Dreifacher Erwärmer</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>left hand</source>
        <translation>linke Hand</translation>
    </message>
    <message>
        <source>right hand</source>
        <translation>rechte Hand</translation>
    </message>
    <message>
        <source>palm</source>
        <translation>Handfläche</translation>
    </message>
    <message>
        <source>back of the fingers</source>
        <translation>Fingerrücken</translation>
    </message>
    <message>
        <source>clock: %1 in %2, UTC offset %3</source>
        <translation>Uhr: %1 in %2, UTC-Abstand %3</translation>
    </message>
    <message>
        <source>clock: %1 in this zone, UTC offset %2</source>
        <translation>Uhr: %1 in dieser Zone, UTC-Abstand %2</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>; this reading does not occur</source>
        <translation>; diese Uhrzeit kommt nicht vor</translation>
    </message>
    <message>
        <source>, the clocks switch at %1</source>
        <translation>, die Uhren werden um %1 umgestellt</translation>
    </message>
    <message>
        <source> = %1</source>
        <translation> = %1</translation>
    </message>
    <message>
        <source>; the first pass of a repeated reading</source>
        <translation>; der erste Durchlauf einer doppelten Uhrzeit</translation>
    </message>
    <message>
        <source>; the second pass of a repeated reading</source>
        <translation>; der zweite Durchlauf einer doppelten Uhrzeit</translation>
    </message>
    <message>
        <source>longitude %1: 4 minutes per degree = %2 minutes</source>
        <translation>Längengrad %1: 4 Minuten pro Grad = %2 Minuten</translation>
    </message>
    <message>
        <source>equation of time at %1: %2 minutes</source>
        <translation>Zeitgleichung für %1: %2 Minuten</translation>
    </message>
    <message>
        <source>true solar time: %1 (UTC %2 %3 minutes, rounded down)</source>
        <translation>wahre Sonnenzeit: %1 (UTC %2 %3 Minuten, abgerundet)</translation>
    </message>
    <message>
        <source>the sun&apos;s date %1 is not the clock&apos;s date %2, so the codes are those of %3</source>
        <translation>das Sonnendatum %1 ist nicht das Datum der Uhr %2, daher gelten die Codes vom %3</translation>
    </message>
    <message>
        <source>year code: %1 is year %2 of the sixty-year cycle that starts in 2002, row %3 of the year table: %4 (%5, %6)</source>
        <translation>Jahrescode: %1 ist Jahr %2 des 2002 beginnenden Sechzigjahreszyklus, Zeile %3 der Jahrestabelle: %4 (%5, %6)</translation>
    </message>
    <message>
        <source>month code: %1 is month %2 counted from 2002-01, row %3 of the 60-row month table: %4 (%5, %6)</source>
        <translation>Monatscode: %1 ist Monat %2, gezählt ab 2002-01, Zeile %3 der 60-zeiligen Monatstabelle: %4 (%5, %6)</translation>
    </message>
    <message>
        <source>day code: %1 is %2 days after 2002-01-01; %2 modulo 60 = %3, row %4 of the day table: %5 (%6, %7)</source>
        <translation>Tagescode: %1 ist %2 Tage nach 2002-01-01; %2 modulo 60 = %3, Zeile %4 der Tagestabelle: %5 (%6, %7)</translation>
    </message>
    <message>
        <source>hour code: %1 lies in the two-hour period %2</source>
        <translation>Stundencode: %1 liegt in der Doppelstunde %2</translation>
    </message>
    <message>
        <source> (both ends of the same date)</source>
        <translation> (beide Enden desselben Datums)</translation>
    </message>
    <message>
        <source>, period %1 counted from 03:00-04:59 as 0; (12 x %2 + %1) modulo 60 = %3, row %4 of the hour table: %5 (%6, %7), point digit %8</source>
        <translation>, Periode %1, gezählt ab 03:00-04:59 als 0; (12 x %2 + %1) modulo 60 = %3, Zeile %4 der Stundentabelle: %5 (%6, %7), Punktziffer %8</translation>
    </message>
    <message>
        <source>point: %1 on the %2 meridian (hour branch %3, digit %4)</source>
        <translation>Punkt: %1 auf dem Meridian %2 (Stundenzweig %3, Ziffer %4)</translation>
    </message>
    <message>
        <source>hand: the day stem %1 is in the %2 half of the stems (A D E H L | B C F G K), the hour branch %3 in the %4 half of the branches (a d e h l i | b c f g k j): the same half, so a woman takes the right hand and a man the left</source>
        <translation>Hand: der Tagesstamm %1 liegt in der %2 Hälfte der Stämme (A D E H L | B C F G K), der Stundenzweig %3 in der %4 Hälfte der Zweige (a d e h l i | b c f g k j): dieselbe Hälfte, also nimmt eine Frau die rechte Hand und ein Mann die linke</translation>
    </message>
    <message>
        <source>hand: the day stem %1 is in the %2 half of the stems (A D E H L | B C F G K), the hour branch %3 in the %4 half of the branches (a d e h l i | b c f g k j): different halves, so a woman takes the left hand and a man the right</source>
        <translation>Hand: der Tagesstamm %1 liegt in der %2 Hälfte der Stämme (A D E H L | B C F G K), der Stundenzweig %3 in der %4 Hälfte der Zweige (a d e h l i | b c f g k j): verschiedene Hälften, also nimmt eine Frau die linke Hand und ein Mann die rechte</translation>
    </message>
    <message>
        <source>side: the hour branch %1 is in the %2 half, so the palm</source>
        <translation>Seite: der Stundenzweig %1 liegt in der %2 Hälfte, also die Handfläche</translation>
    </message>
    <message>
        <source>side: the hour branch %1 is in the %2 half, so the back of the fingers</source>
        <translation>Seite: der Stundenzweig %1 liegt in der %2 Hälfte, also der Fingerrücken</translation>
    </message>
    <message>
        <source>woman: %1, %2 meridian</source>
        <translation>Frau: %1, Meridian %2</translation>
    </message>
    <message>
        <source>man: %1, %2 meridian</source>
        <translation>Mann: %1, Meridian %2</translation>
    </message>
    <message>
        <source>period: %1 to %2 (%3 to %4)</source>
        <translation>Periode: %1 bis %2 (%3 bis %4)</translation>
    </message>
    <message>
        <source>period: none, the reading does not occur</source>
        <translation>Periode: keine, diese Uhrzeit kommt nicht vor</translation>
    </message>
    <message>
        <source>next change: none before the end of 2061</source>
        <translation>nächster Wechsel: keiner vor Ende 2061</translation>
    </message>
    <message>
        <source>next change: %1 (%2), where the sun&apos;s date leaves 2002-2061</source>
        <translation>nächster Wechsel: %1 (%2), wo das Sonnendatum 2002-2061 verlässt</translation>
    </message>
    <message>
        <source>next change: %1 (%2): hour %3</source>
        <translation>nächster Wechsel: %1 (%2): Stunde %3</translation>
    </message>
    <message>
        <source> of %1</source>
        <translation> vom %1</translation>
    </message>
    <message>
        <source>; woman %1; man %2</source>
        <translation>; Frau %1; Mann %2</translation>
    </message>
    <message>
        <source>the date of %1 lies outside 2002-2061</source>
        <translation>das Datum von %1 liegt außerhalb von 2002-2061</translation>
    </message>
    <message>
        <source>the true solar date of %1 lies outside 2002-2061</source>
        <translation>das wahre Sonnendatum von %1 liegt außerhalb von 2002-2061</translation>
    </message>
    <message>
        <source>%1 does not occur in %2, so the sun has no reading for it</source>
        <translation>%1 kommt in %2 nicht vor, daher gibt es dafür keine Sonnenzeit</translation>
    </message>
    <message>
        <source>%1 does not occur in this zone, so the sun has no reading for it</source>
        <translation>%1 kommt in dieser Zone nicht vor, daher gibt es dafür keine Sonnenzeit</translation>
    </message>
    <message>
        <source>clocks go forward at %1 on %2: %3-%4 does not occur</source>
        <translation>die Uhren werden um %1 am %2 vorgestellt: %3-%4 entfällt</translation>
    </message>
    <message>
        <source>clocks go forward at %1: %2-%3 does not occur</source>
        <translation>die Uhren werden um %1 vorgestellt: %2-%3 entfällt</translation>
    </message>
    <message>
        <source>clocks go back at %1 on %2: %3-%4 occurs twice</source>
        <translation>die Uhren werden um %1 am %2 zurückgestellt: %3-%4 kommt zweimal vor</translation>
    </message>
    <message>
        <source>clocks go back at %1: %2-%3 occurs twice</source>
        <translation>die Uhren werden um %1 zurückgestellt: %2-%3 kommt zweimal vor</translation>
    </message>
    <message>
        <source>period: %1 (%2 to %3)</source>
        <translation>Periode: %1 (%2 bis %3)</translation>
    </message>
    <message>
        <source>left, back</source>
        <translation>li., dorsal</translation>
    </message>
    <message>
        <source>left, palm</source>
        <translation>li., palmar</translation>
    </message>
    <message>
        <source>right, back</source>
        <translation>re., dorsal</translation>
    </message>
    <message>
        <source>right, palm</source>
        <translation>re., palmar</translation>
    </message>
</context>
<context>
    <name>kelvaro::CoreText</name>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Man</source>
        <translation>Mann</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>Frau</translation>
    </message>
    <message>
        <source>%1 — %2 %3</source>
        <translation>%1 — %2 %3</translation>
    </message>
</context>
<context>
    <name>kelvaro::DateField</name>
    <message>
        <source>Calendar (Alt+Down)</source>
        <translation>Kalender (Alt+Pfeil nach unten)</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
</context>
<context>
    <name>kelvaro::DateStepper</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>First day of the week</source>
        <translation>Erster Tag der Woche</translation>
    </message>
    <message>
        <source>A date from 2002-01-01 to 2061-12-31, typed as 2003-12-06 or %1; Alt+Down opens the calendar</source>
        <translation>Ein Datum von 2002-01-01 bis 2061-12-31, eingegeben als 2003-12-06 oder %1; Alt+Pfeil nach unten öffnet den Kalender</translation>
    </message>
    <message>
        <source>Previous %1</source>
        <translation>%1 zurück</translation>
    </message>
    <message>
        <source>Next %1</source>
        <translation>%1 weiter</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Heute</translation>
    </message>
    <message>
        <source>week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>T&amp;his week</source>
        <translation>&amp;Diese Woche</translation>
    </message>
</context>
<context>
    <name>kelvaro::DayTableModel</name>
    <message>
        <source>as %1</source>
        <translation>wie %1</translation>
    </message>
    <message>
        <source>H %1, S %2; T %3 (%4)</source>
        <translation>H %1, S %2; T %3 (%4)</translation>
    </message>
    <message>
        <source> (Enter or double click shows it on the photograph)</source>
        <translation> (Eingabetaste oder Doppelklick zeigt ihn auf dem Foto)</translation>
    </message>
    <message>
        <source>: horary and sedation points of this period&apos;s organ and the tonification point of the organ before; points on the body, not on the finger photographs</source>
        <translation>: Horar- und Sedierungspunkt des Organs dieser Periode und Tonisierungspunkt des vorigen Organs; Punkte am Körper, nicht auf den Fingerfotos</translation>
    </message>
    <message>
        <source>: the day&apos;s Zi period, active at both ends of this date with the same point</source>
        <translation>: die Zi-Periode des Tages, an beiden Enden dieses Datums mit demselben Punkt aktiv</translation>
    </message>
    <message>
        <source>; current period</source>
        <translation>; aktuelle Periode</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Hour code</source>
        <translation>Stundencode</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridian</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>Frau</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>Mann</translation>
    </message>
    <message>
        <source>Classical points (on the body)</source>
        <translation>Klassische Punkte (am Körper)</translation>
    </message>
</context>
<context>
    <name>kelvaro::DayView</name>
    <message>
        <source>Year code</source>
        <translation>Jahrescode</translation>
    </message>
    <message>
        <source>Month code</source>
        <translation>Monatscode</translation>
    </message>
    <message>
        <source>Day code</source>
        <translation>Tagescode</translation>
    </message>
    <message>
        <source>C&amp;lassical points</source>
        <translation>&amp;Klassische Punkte</translation>
    </message>
    <message>
        <source>The organ clock&apos;s horary, sedation and tonification points of each period: points on the body, not on the finger photographs</source>
        <translation>Horar-, Sedierungs- und Tonisierungspunkte der Organuhr für jede Periode: Punkte am Körper, nicht auf den Fingerfotos</translation>
    </message>
    <message>
        <source>Organ clock</source>
        <translation>Organuhr</translation>
    </message>
    <message>
        <source>Click a period, or use Left and Right, to select it in the table</source>
        <translation>Klicken Sie auf eine Periode oder benutzen Sie Pfeil links und rechts, um sie in der Tabelle auszuwählen</translation>
    </message>
    <message>
        <source>Periods of the day</source>
        <translation>Perioden des Tages</translation>
    </message>
    <message>
        <source>The day&apos;s clock intervals from 00:00 to 23:59; Enter on a Woman or Man cell shows the point on its photograph</source>
        <translation>Die Uhrzeitintervalle des Tages von 00:00 bis 23:59; die Eingabetaste auf einer Zelle Frau oder Mann zeigt den Punkt auf seinem Foto</translation>
    </message>
    <message>
        <source>Switch of the clocks</source>
        <translation>Zeitumstellung</translation>
    </message>
</context>
<context>
    <name>kelvaro::DesktopNotifier</name>
    <message>
        <source>Reminders cannot be shown: there is no session bus.</source>
        <translation>Erinnerungen können nicht angezeigt werden: es gibt keinen Sitzungsbus.</translation>
    </message>
    <message>
        <source>Reminders cannot be shown: no desktop notification service runs.</source>
        <translation>Erinnerungen können nicht angezeigt werden: es läuft kein Desktop-Benachrichtigungsdienst.</translation>
    </message>
    <message>
        <source>Show the point</source>
        <translation>Punkt zeigen</translation>
    </message>
    <message>
        <source>the notification service did not answer</source>
        <translation>der Benachrichtigungsdienst hat nicht geantwortet</translation>
    </message>
    <message>
        <source>no desktop notification service runs</source>
        <translation>es läuft kein Desktop-Benachrichtigungsdienst</translation>
    </message>
    <message>
        <source>the notification service refused it: %1</source>
        <translation>der Benachrichtigungsdienst hat sie abgelehnt: %1</translation>
    </message>
</context>
<context>
    <name>kelvaro::FindResultsModel</name>
    <message>
        <source>Man</source>
        <translation>Mann</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>Frau</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Hand and side</source>
        <translation>Hand und Seite</translation>
    </message>
</context>
<context>
    <name>kelvaro::FindView</name>
    <message>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>One of the sixty points; type a label or a meridian to filter</source>
        <translation>Einer der sechzig Punkte; zum Filtern eine Bezeichnung oder einen Meridian eingeben</translation>
    </message>
    <message>
        <source>Woman and man</source>
        <translation>Frau und Mann</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>Frau</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>Mann</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Whose hand and side to list</source>
        <translation>Für wen Hand und Seite aufgeführt werden</translation>
    </message>
    <message>
        <source>First date</source>
        <translation>Erstes Datum</translation>
    </message>
    <message>
        <source>The first date searched; Alt+Down opens the calendar</source>
        <translation>Das erste durchsuchte Datum; Alt+Pfeil nach unten öffnet den Kalender</translation>
    </message>
    <message>
        <source>Number of days</source>
        <translation>Anzahl der Tage</translation>
    </message>
    <message>
        <source>How many days to search; the search ends at 2061-12-31</source>
        <translation>Wie viele Tage durchsucht werden; die Suche endet am 2061-12-31</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Only in &amp;working hours</source>
        <translation>Nur in &amp;Arbeitszeiten</translation>
    </message>
    <message>
        <source>&amp;Hours…</source>
        <translation>Zeit&amp;en…</translation>
    </message>
    <message>
        <source>at least </source>
        <translation>mindestens </translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> Minuten</translation>
    </message>
    <message>
        <source>any length</source>
        <translation>beliebig lang</translation>
    </message>
    <message>
        <source>Least length</source>
        <translation>Mindestlänge</translation>
    </message>
    <message>
        <source>Parts shorter than this are left out</source>
        <translation>Kürzere Teile werden ausgelassen</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Suchergebnis</translation>
    </message>
    <message>
        <source>Periods in which the point is active</source>
        <translation>Perioden, in denen der Punkt aktiv ist</translation>
    </message>
    <message>
        <source>Enter on a row shows that period in the Day view</source>
        <translation>Die Eingabetaste auf einer Zeile zeigt diese Periode in der Ansicht Tag</translation>
    </message>
    <message>
        <source>&amp;Point:</source>
        <translation>&amp;Punkt:</translation>
    </message>
    <message>
        <source>Pe&amp;rson:</source>
        <translation>Pe&amp;rson:</translation>
    </message>
    <message>
        <source>Fr&amp;om:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>; the list keeps %1 days.</source>
        <translation>; die Liste bleibt bei %1 Tagen.</translation>
    </message>
    <message>
        <source>Add a &amp;reminder for this point</source>
        <translation>Erinnerung für diesen Punkt &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of days: type 1 to %2</source>
        <translation>„%1“ ist keine Anzahl von Tagen: geben Sie 1 bis %2 ein</translation>
    </message>
    <message>
        <source>&apos;%1&apos; days is out of range: from %2 the search can take 1 to %3 days, up to 2061-12-31</source>
        <translation>„%1“ Tage liegen außerhalb des Bereichs: ab %2 kann die Suche 1 bis %3 Tage umfassen, bis 2061-12-31</translation>
    </message>
    <message>
        <source>Type or choose one of the sixty points, such as F3.</source>
        <translation>Geben Sie einen der sechzig Punkte ein oder wählen Sie ihn, etwa F3.</translation>
    </message>
    <message>
        <source>Searching for %1…</source>
        <translation>Suche nach %1…</translation>
    </message>
    <message>
        <source>%1 is active in %2 intervals from %3 to %4.</source>
        <translation>%1 ist in %2 Intervallen von %3 bis %4 aktiv.</translation>
    </message>
    <message>
        <source>Only in working hours</source>
        <translation>Nur in Arbeitszeiten</translation>
    </message>
    <message>
        <source>Only the part of each period inside the hours %1</source>
        <translation>Nur der Teil jeder Periode innerhalb der Zeiten %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 next opens in working hours on %2 %3, %4 (%n minutes; its period is %5)</source>
        <translation>
            <numerusform>%1 öffnet sich in den Arbeitszeiten als Nächstes am %2 %3, %4 (%n Minute; seine Periode ist %5)</numerusform>
            <numerusform>%1 öffnet sich in den Arbeitszeiten als Nächstes am %2 %3, %4 (%n Minuten; seine Periode ist %5)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 does not open in working hours from %2 to %3.</source>
        <translation>%1 öffnet sich von %2 bis %3 nicht in den Arbeitszeiten.</translation>
    </message>
</context>
<context>
    <name>kelvaro::NowStrip</name>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Current period</source>
        <translation>Aktuelle Periode</translation>
    </message>
    <message>
        <source>Next period</source>
        <translation>Nächste Periode</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Now: no period (the date lies outside 2002-2061)</source>
        <translation>Jetzt: keine Periode (das Datum liegt außerhalb von 2002-2061)</translation>
    </message>
    <message>
        <source>Now %1, %2: %3</source>
        <translation>Jetzt %1, %2: %3</translation>
    </message>
    <message>
        <source>until %1 (%2 left)</source>
        <translation>bis %1 (noch %2)</translation>
    </message>
    <message>
        <source>; then the range of dates ends</source>
        <translation>; dann endet der Datumsbereich</translation>
    </message>
    <message>
        <source>%1; next %2: %3</source>
        <translation>%1; danach %2: %3</translation>
    </message>
    <message>
        <source>Reminders not shown</source>
        <translation>Nicht angezeigte Erinnerungen</translation>
    </message>
    <message>
        <source>Not shown on the desktop: %1.</source>
        <translation>Nicht auf dem Desktop angezeigt: %1.</translation>
    </message>
</context>
<context>
    <name>kelvaro::OrganClock</name>
    <message>
        <source>H %1  S %2</source>
        <translation>H %1  S %2</translation>
    </message>
    <message>
        <source>T %1</source>
        <translation>T %1</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Tag %1</translation>
    </message>
    <message>
        <source>ring: on the body</source>
        <translation>Ring: am Körper</translation>
    </message>
    <message>
        <source>Organ clock</source>
        <translation>Organuhr</translation>
    </message>
    <message>
        <source>No date shown.</source>
        <translation>Kein Datum angezeigt.</translation>
    </message>
    <message>
        <source>man</source>
        <translation>Mann</translation>
    </message>
    <message>
        <source>woman</source>
        <translation>Frau</translation>
    </message>
    <message>
        <source>%1, hour code %2, %3 meridian, %4: %5</source>
        <translation>%1, Stundencode %2, Meridian %3, %4: %5</translation>
    </message>
    <message>
        <source>classical points on the body: horary %1, sedation %2, tonification of %3 %4</source>
        <translation>klassische Punkte am Körper: Horarpunkt %1, Sedierungspunkt %2, Tonisierungspunkt von %3 %4</translation>
    </message>
    <message>
        <source>%1, %2, day code %3.</source>
        <translation>%1, %2, Tagescode %3.</translation>
    </message>
    <message>
        <source>Time %1.</source>
        <translation>Zeit %1.</translation>
    </message>
    <message>
        <source>Current period: %1.</source>
        <translation>Aktuelle Periode: %1.</translation>
    </message>
    <message>
        <source>Selected period: %1.</source>
        <translation>Gewählte Periode: %1.</translation>
    </message>
    <message>
        <source>LU</source>
        <translation>Lu</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>MP</translation>
    </message>
    <message>
        <source>HT</source>
        <translation>He</translation>
    </message>
    <message>
        <source>KI</source>
        <translation>Ni</translation>
    </message>
    <message>
        <source>LR</source>
        <translation>Le</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>Pe</translation>
    </message>
    <message>
        <source>LI</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>ST</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>SI</source>
        <translation>Dü</translation>
    </message>
    <message>
        <source>BL</source>
        <translation>Bl</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Gb</translation>
    </message>
    <message>
        <source>TE</source>
        <translation>3E</translation>
    </message>
</context>
<context>
    <name>kelvaro::PatientChooser</name>
    <message>
        <source>Kelvaro Planner</source>
        <translation>Kelvaro-Planer</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Patient</translation>
    </message>
    <message>
        <source>no patient</source>
        <translation>kein Patient</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Für</translation>
    </message>
    <message>
        <source>Whom the plan is for: a name or a file number, printed and exported with the plan</source>
        <translation>Für wen der Plan ist: ein Name oder eine Karteinummer, mit dem Plan gedruckt und exportiert</translation>
    </message>
    <message>
        <source>For:</source>
        <translation>Für:</translation>
    </message>
    <message>
        <source>&amp;Keep in my list</source>
        <translation>In meiner Liste &amp;behalten</translation>
    </message>
    <message>
        <source>Store the patient and the person in your patient list</source>
        <translation>Patient und Person in Ihrer Patientenliste speichern</translation>
    </message>
    <message>
        <source>&amp;Remove from my list</source>
        <translation>Aus meiner Liste &amp;entfernen</translation>
    </message>
    <message>
        <source>Take the patient out of your patient list</source>
        <translation>Den Patienten aus Ihrer Patientenliste nehmen</translation>
    </message>
    <message>
        <source>&amp;Forget all…</source>
        <translation>&amp;Alle vergessen…</translation>
    </message>
    <message>
        <source>Remove your patient list</source>
        <translation>Ihre Patientenliste entfernen</translation>
    </message>
    <message>
        <source>…</source>
        <translation>…</translation>
    </message>
    <message>
        <source>Patient list</source>
        <translation>Patientenliste</translation>
    </message>
    <message>
        <source>Keep or remove patients in your list</source>
        <translation>Patienten in Ihrer Liste behalten oder entfernen</translation>
    </message>
    <message>
        <source>Your patient list %1 was not read and is left as it is: %2</source>
        <translation>Ihre Patientenliste %1 wurde nicht gelesen und bleibt unverändert: %2</translation>
    </message>
    <message>
        <source>Not taken as a patient&apos;s name: %1</source>
        <translation>Nicht als Patientenname übernommen: %1</translation>
    </message>
    <message>
        <source>Type a patient&apos;s name or file number first.</source>
        <translation>Geben Sie zuerst den Namen oder die Karteinummer eines Patienten ein.</translation>
    </message>
    <message>
        <source>Your patient list holds %1 patients, as many as it can; remove one first.</source>
        <translation>Ihre Patientenliste enthält %1 Patienten, so viele wie möglich; entfernen Sie zuerst einen.</translation>
    </message>
    <message>
        <source>%1 is kept in your patient list.</source>
        <translation>%1 ist in Ihrer Patientenliste gespeichert.</translation>
    </message>
    <message>
        <source>Choose a patient of your list first.</source>
        <translation>Wählen Sie zuerst einen Patienten aus Ihrer Liste.</translation>
    </message>
    <message>
        <source>%1 is no longer in your patient list.</source>
        <translation>%1 ist nicht mehr in Ihrer Patientenliste.</translation>
    </message>
    <message numerus="yes">
        <source>Forget all %n patients of your list? The list file is removed.</source>
        <translation>
            <numerusform>Den %n Patienten Ihrer Liste vergessen? Die Listendatei wird entfernt.</numerusform>
            <numerusform>Alle %n Patienten Ihrer Liste vergessen? Die Listendatei wird entfernt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Forget all the same? The list file is removed.</source>
        <translation>Trotzdem alle vergessen? Die Listendatei wird entfernt.</translation>
    </message>
    <message>
        <source>The patient list %1 could not be removed: %2</source>
        <translation>Die Patientenliste %1 konnte nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>Your patient list is forgotten.</source>
        <translation>Ihre Patientenliste ist vergessen.</translation>
    </message>
    <message>
        <source>Store a new list in its place? The patients of the old file are lost.</source>
        <translation>Eine neue Liste an ihrer Stelle speichern? Die Patienten der alten Datei gehen verloren.</translation>
    </message>
    <message>
        <source>The patient list %1 could not be written: %2</source>
        <translation>Die Patientenliste %1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>kelvaro::PersonSwitch</name>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>&amp;Woman</source>
        <translation>&amp;Frau</translation>
    </message>
    <message>
        <source>Show the points for a woman (Alt+W)</source>
        <translation>Die Punkte für eine Frau zeigen (Alt+F)</translation>
    </message>
    <message>
        <source>&amp;Man</source>
        <translation>&amp;Mann</translation>
    </message>
    <message>
        <source>Show the points for a man (Alt+M)</source>
        <translation>Die Punkte für einen Mann zeigen (Alt+M)</translation>
    </message>
</context>
<context>
    <name>kelvaro::PlaceBar</name>
    <message>
        <source>No longitude given: type degrees such as %1, -75 or 75 W</source>
        <translation>Kein Längengrad angegeben: Grad eingeben, etwa %1, -75 oder 75 W</translation>
    </message>
    <message>
        <source>%1 is not a longitude: type degrees such as %2, -75 or 75 W</source>
        <translation>%1 ist kein Längengrad: Grad eingeben, etwa %2, -75 oder 75 W</translation>
    </message>
    <message>
        <source>%1 is outside the longitudes -180 to 180 degrees</source>
        <translation>%1 liegt außerhalb der Längengrade -180 bis 180 Grad</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>&amp;Zone:</source>
        <translation>&amp;Zone:</translation>
    </message>
    <message>
        <source>&amp;Use this place&apos;s longitude</source>
        <translation>Längengrad dieses &amp;Ortes verwenden</translation>
    </message>
    <message>
        <source>The longitude of the zone&apos;s principal city, from the zone table</source>
        <translation>Der Längengrad des Hauptortes der Zone, aus der Zonentabelle</translation>
    </message>
    <message>
        <source>True &amp;solar time</source>
        <translation>Wahre So&amp;nnenzeit</translation>
    </message>
    <message>
        <source>Periods by the sun at a longitude instead of by the clock; the main window keeps the clock time</source>
        <translation>Perioden nach der Sonne an einem Längengrad statt nach der Uhr; das Hauptfenster behält die Uhrzeit</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Längengrad</translation>
    </message>
    <message>
        <source>Degrees of longitude, east positive, west negative (or E and W)</source>
        <translation>Längengrad in Grad, Ost positiv, West negativ (oder E und W)</translation>
    </message>
    <message>
        <source>&amp;Longitude:</source>
        <translation>&amp;Längengrad:</translation>
    </message>
    <message>
        <source>; the periods keep %1.</source>
        <translation>; die Perioden bleiben bei %1.</translation>
    </message>
    <message>
        <source>Use %1, the longitude of %2 in the zone table</source>
        <translation>%1 verwenden, den Längengrad von %2 aus der Zonentabelle</translation>
    </message>
    <message>
        <source>The zone table has no city for %1</source>
        <translation>Die Zonentabelle hat keine Stadt für %1</translation>
    </message>
    <message>
        <source>The zone whose clock the periods are read in; type part of a name to filter, or a city anywhere (“Graz”, “Springfield, Illinois”), and press Enter</source>
        <translation>Die Zone, nach deren Uhr die Perioden gelesen werden; geben Sie zum Filtern einen Teil eines Namens oder eine Stadt der Welt ein („Graz“, „Springfield, Illinois“) und drücken Sie die Eingabetaste</translation>
    </message>
    <message>
        <source>Use %1, the longitude of %2</source>
        <translation>%1 verwenden, den Längengrad von %2</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n more places have this name; type “%1, state or country” for another.</source>
        <translation>
            <numerusform>%n weiterer Ort hat diesen Namen; für einen anderen „%1, Land oder Staat“ eingeben.</numerusform>
            <numerusform>%n weitere Orte haben diesen Namen; für einen anderen „%1, Land oder Staat“ eingeben.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvaro::PlainFileIcons</name>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1-Datei</translation>
    </message>
</context>
<context>
    <name>kelvaro::PlanOutput</name>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Save the shown view as a calendar file or a CSV table</source>
        <translation>Die angezeigte Ansicht als Kalenderdatei oder CSV-Tabelle speichern</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Print the shown view, with a preview</source>
        <translation>Die angezeigte Ansicht drucken, mit Vorschau</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Als PDF speichern…</translation>
    </message>
    <message>
        <source>Save the shown view as a PDF document</source>
        <translation>Die angezeigte Ansicht als PDF-Dokument speichern</translation>
    </message>
    <message>
        <source>Copy clock picture</source>
        <translation>Uhrbild kopieren</translation>
    </message>
    <message>
        <source>Copy a picture of the organ clock</source>
        <translation>Ein Bild der Organuhr kopieren</translation>
    </message>
    <message>
        <source>Save clock picture…</source>
        <translation>Uhrbild speichern…</translation>
    </message>
    <message>
        <source>Save a picture of the organ clock as PNG or SVG</source>
        <translation>Ein Bild der Organuhr als PNG oder SVG speichern</translation>
    </message>
    <message>
        <source>Pictures with the current time</source>
        <translation>Bilder mit der aktuellen Zeit</translation>
    </message>
    <message>
        <source>Print and save the clock with the hand and the current period</source>
        <translation>Die Uhr mit Zeiger und aktueller Periode drucken und speichern</translation>
    </message>
    <message>
        <source>Exported calendars remind before each period</source>
        <translation>Exportierte Kalender erinnern vor jeder Periode</translation>
    </message>
    <message>
        <source>%1 minutes before</source>
        <translation>%1 Minuten vorher</translation>
    </message>
    <message>
        <source>Add reminders (%1 minutes before)</source>
        <translation>Erinnerungen hinzufügen (%1 Minuten vorher)</translation>
    </message>
    <message>
        <source>iCalendar (*.ics)</source>
        <translation>iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV-Tabelle (*.csv)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>Save clock picture</source>
        <translation>Uhrbild speichern</translation>
    </message>
    <message>
        <source>%1 x %1 pixels</source>
        <translation>%1 x %1 Pixel</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
</context>
<context>
    <name>kelvaro::PlannerWindow</name>
    <message>
        <source>Kelvaro Planner</source>
        <translation>Kelvaro-Planer</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planer</translation>
    </message>
    <message>
        <source>The day&apos;s periods, the week&apos;s points and when a point opens</source>
        <translation>Die Perioden des Tages, die Punkte der Woche und wann sich ein Punkt öffnet</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Ansichten</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>&amp;Tag</translation>
    </message>
    <message>
        <source>W&amp;eek</source>
        <translation>&amp;Woche</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suche</translation>
    </message>
    <message>
        <source>A day&apos;s periods (Alt+D)</source>
        <translation>Die Perioden eines Tages (Alt+T)</translation>
    </message>
    <message>
        <source>A week&apos;s points (Alt+E)</source>
        <translation>Die Punkte einer Woche (Alt+W)</translation>
    </message>
    <message>
        <source>When a point opens (Alt+F)</source>
        <translation>Wann sich ein Punkt öffnet (Alt+S)</translation>
    </message>
    <message>
        <source>Reminder &amp;time</source>
        <translation>Erinnerungs&amp;zeit</translation>
    </message>
    <message>
        <source>Reminders…</source>
        <translation>Erinnerungen…</translation>
    </message>
    <message>
        <source>Points to be reminded of before they open</source>
        <translation>Punkte, an die vor ihrem Öffnen erinnert wird</translation>
    </message>
    <message>
        <source>Time of the periods</source>
        <translation>Zeit der Perioden</translation>
    </message>
    <message>
        <source>Reminder kept: %1.</source>
        <translation>Erinnerung gespeichert: %1.</translation>
    </message>
    <message>
        <source> Zone: %1.</source>
        <translation> Zone: %1.</translation>
    </message>
    <message>
        <source>Periods by the clock of %1.</source>
        <translation>Perioden nach der Uhr von %1.</translation>
    </message>
    <message>
        <source>Periods by the clock (local time).</source>
        <translation>Perioden nach der Uhr (Ortszeit).</translation>
    </message>
    <message>
        <source>Settings cannot be saved, so changes (the reminders too) will be lost when Kelvaro ends: %1.</source>
        <translation>Die Einstellungen können nicht gespeichert werden, daher gehen Änderungen (auch die Erinnerungen) verloren, wenn Kelvaro endet: %1.</translation>
    </message>
    <message>
        <source>&amp;Start with the desktop</source>
        <translation>Mit dem Desktop &amp;starten</translation>
    </message>
    <message>
        <source>At login, Kelvaro starts in the tray with its reminders (kelvaro --tray)</source>
        <translation>Bei der Anmeldung startet Kelvaro mit seinen Erinnerungen im Infobereich (kelvaro --tray)</translation>
    </message>
    <message>
        <source>Starting with the desktop could not be changed: %1.</source>
        <translation>Der Start mit dem Desktop konnte nicht geändert werden: %1.</translation>
    </message>
</context>
<context>
    <name>kelvaro::PointChooser</name>
    <message>
        <source>Point, such as F3</source>
        <translation>Punkt, etwa F3</translation>
    </message>
</context>
<context>
    <name>kelvaro::ReminderService</name>
    <message>
        <source>A reminder was not shown on the desktop (%1): %2. %3</source>
        <translation>Eine Erinnerung wurde nicht auf dem Desktop angezeigt (%1): %2. %3</translation>
    </message>
    <message>
        <source>%1 opens at %2</source>
        <translation>%1 öffnet sich um %2</translation>
    </message>
    <message>
        <source>%1 opened at %2</source>
        <translation>%1 hat sich um %2 geöffnet</translation>
    </message>
</context>
<context>
    <name>kelvaro::ReminderTray</name>
    <message>
        <source>Show the &amp;woman&apos;s point</source>
        <translation>Punkt der &amp;Frau zeigen</translation>
    </message>
    <message>
        <source>Show the &amp;man&apos;s point</source>
        <translation>Punkt des &amp;Mannes zeigen</translation>
    </message>
    <message>
        <source>Open the &amp;Planner</source>
        <translation>&amp;Planer öffnen</translation>
    </message>
    <message>
        <source>&amp;Reminders…</source>
        <translation>&amp;Erinnerungen…</translation>
    </message>
    <message>
        <source>Show the main &amp;window</source>
        <translation>&amp;Hauptfenster zeigen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Now %1, %2</source>
        <translation>Jetzt %1, %2</translation>
    </message>
    <message>
        <source>Woman: %1</source>
        <translation>Frau: %1</translation>
    </message>
    <message>
        <source>Man: %1</source>
        <translation>Mann: %1</translation>
    </message>
    <message>
        <source>Until %1 (%2 left)</source>
        <translation>Bis %1 (noch %2)</translation>
    </message>
    <message>
        <source>Now: no period (the date lies outside 2002-2061)</source>
        <translation>Jetzt: keine Periode (das Datum liegt außerhalb von 2002-2061)</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>Bis %1</translation>
    </message>
    <message>
        <source>Not shown on the desktop: %1</source>
        <translation>Nicht auf dem Desktop angezeigt: %1</translation>
    </message>
    <message>
        <source>The reminders cannot be saved, so they will be lost when Kelvaro ends: %1.</source>
        <translation>Die Erinnerungen können nicht gespeichert werden und gehen daher verloren, wenn Kelvaro endet: %1.</translation>
    </message>
</context>
<context>
    <name>kelvaro::StartOptions</name>
    <message>
        <source>this zone</source>
        <translation>diese Zone</translation>
    </message>
    <message>
        <source>--now: %1 does not occur in %2 (the clocks skip it)</source>
        <translation>--now: %1 kommt in %2 nicht vor (die Uhren überspringen sie)</translation>
    </message>
    <message>
        <source>--now: %1 does not occur in %2 (its offsets at that reading are %3 and %4)</source>
        <translation>--now: %1 kommt in %2 nicht vor (die Versätze zu dieser Uhrzeit sind %3 und %4)</translation>
    </message>
    <message>
        <source>--now: %1 does not occur in %2 (its offset at that reading is %3)</source>
        <translation>--now: %1 kommt in %2 nicht vor (der Versatz zu dieser Uhrzeit ist %3)</translation>
    </message>
    <message>
        <source>--now needs a date and time such as &quot;2003-12-06 14:05&quot; or &quot;2010-10-31 02:30+01:00&quot;</source>
        <translation>--now braucht ein Datum und eine Uhrzeit wie &quot;2003-12-06 14:05&quot; oder &quot;2010-10-31 02:30+01:00&quot;</translation>
    </message>
    <message>
        <source>--now is given twice</source>
        <translation>--now ist doppelt angegeben</translation>
    </message>
    <message>
        <source>Usage: kelvaro [--planner | --tray] [--now &quot;YYYY-MM-DD HH:MM[+HH:MM]&quot;]

Biorhythmic acupuncture calculator: the cycle codes and the active point
of a moment, and the Planner with a day&apos;s periods, a week&apos;s points and
when a point opens.

Options:
  --planner       open the Planner on its own; the program ends when it
                  closes
  --tray          start in the desktop&apos;s tray with the reminders, as at
                  login: the main window opens from the tray&apos;s menu, and
                  only Quit there ends the program; without a tray the
                  main window opens
  --now &quot;YYYY-MM-DD HH:MM[+HH:MM]&quot;
                  run on a clock that starts at that moment and moves on
                  from there: the main window&apos;s empty boxes and the
                  Planner&apos;s today and current period follow it; a
                  reading of the local zone (TZ), its first pass where
                  the clocks go back, or the pass an offset such as
                  +01:00 names; a reading the zone skips is refused
  --help, -h      show this text
  --version, -V   show the version

In the main window, F2 or the context menu opens the Planner.

Other arguments are named on standard error and ignored.

Exit status: 0 when the program was closed, 1 when it could not start
(no display, a window that could not be built), 2 when --now cannot be
read.
</source>
        <translation>Aufruf: kelvaro [--planner | --tray] [--now &quot;YYYY-MM-DD HH:MM[+HH:MM]&quot;]

Rechner für biorhythmische Akupunktur: die Zykluscodes und der aktive
Punkt eines Zeitpunkts sowie der Planer mit den Perioden eines Tages,
den Punkten einer Woche und wann sich ein Punkt öffnet.

Optionen:
  --planner       nur den Planer öffnen; das Programm endet, wenn er
                  geschlossen wird
  --tray          mit den Erinnerungen im Infobereich des Desktops
                  starten, wie bei der Anmeldung: das Hauptfenster öffnet
                  sich über das Menü des Infobereichs, und nur Beenden
                  dort beendet das Programm; ohne Infobereich öffnet sich
                  das Hauptfenster
  --now &quot;YYYY-MM-DD HH:MM[+HH:MM]&quot;
                  mit einer Uhr laufen, die zu diesem Zeitpunkt beginnt
                  und von dort weiterläuft: die leeren Felder des
                  Hauptfensters sowie Heute und die aktuelle Periode des
                  Planers folgen ihr; eine Uhrzeit der lokalen Zone (TZ),
                  ihr erster Durchlauf, wo die Uhren zurückgestellt
                  werden, oder der Durchlauf, den ein Abstand wie +01:00
                  nennt; eine Uhrzeit, die die Zone überspringt, wird
                  abgelehnt
  --help, -h      diesen Text zeigen
  --version, -V   die Version zeigen

Im Hauptfenster öffnen F2 oder das Kontextmenü den Planer.

Andere Argumente werden auf der Standardfehlerausgabe genannt und
ignoriert.

Exit-Status: 0, wenn das Programm geschlossen wurde, 1, wenn es nicht
starten konnte (keine Anzeige, ein Fenster, das nicht erstellt werden
konnte), 2, wenn --now nicht gelesen werden kann.
</translation>
    </message>
    <message>
        <source>kelvaro: %1
Try &apos;kelvaro --help&apos;.
</source>
        <translation>kelvaro: %1
Versuchen Sie &apos;kelvaro --help&apos;.
</translation>
    </message>
    <message>
        <source>kelvaro: &apos;%1&apos; ignored; see kelvaro --help
</source>
        <translation>kelvaro: &apos;%1&apos; ignoriert; siehe kelvaro --help
</translation>
    </message>
</context>
<context>
    <name>kelvaro::TForm1</name>
    <message>
        <source>YEAR</source>
        <translation>JAHR</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>ZEIT</translation>
    </message>
    <message>
        <source>Photograph</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>Frau</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NEU</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>Mann</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>MONTH</source>
        <translation>MONAT</translation>
    </message>
    <message>
        <source>DAY</source>
        <translation>TAG</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>Year line</source>
        <translation>Jahreszeile</translation>
    </message>
    <message>
        <source>Month line</source>
        <translation>Monatszeile</translation>
    </message>
    <message>
        <source>Day line</source>
        <translation>Tageszeile</translation>
    </message>
    <message>
        <source>Time line</source>
        <translation>Zeitzeile</translation>
    </message>
    <message>
        <source>Planner…</source>
        <translation>Planer…</translation>
    </message>
    <message>
        <source>Right-click or press F2 for the Planner</source>
        <translation>Rechtsklick oder F2 öffnet den Planer</translation>
    </message>
</context>
<context>
    <name>kelvaro::TForm6</name>
    <message>
        <source>Kelvaro About</source>
        <translation>Über Kelvaro</translation>
    </message>
    <message>
        <source>About panel</source>
        <translation>Info-Bereich</translation>
    </message>
    <message>
        <source>About text</source>
        <translation>Info-Text</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>kelvaro::TPictureForm</name>
    <message>
        <source>left hand</source>
        <translation>linke Hand</translation>
    </message>
    <message>
        <source>right hand</source>
        <translation>rechte Hand</translation>
    </message>
    <message>
        <source>meridian - </source>
        <translation>Meridian - </translation>
    </message>
    <message>
        <source>Point picture</source>
        <translation>Punktbild</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>Marker X</source>
        <translation>Markierung X</translation>
    </message>
    <message>
        <source>Marker Y</source>
        <translation>Markierung Y</translation>
    </message>
    <message>
        <source>Marker flag</source>
        <translation>Markierungsflag</translation>
    </message>
</context>
<context>
    <name>kelvaro::WatchDialog</name>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Meridian: %1</source>
        <translation>Meridian: %1</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>Frau</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>Mann</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source> min before</source>
        <translation> min vorher</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Point:</source>
        <translation>&amp;Punkt:</translation>
    </message>
    <message>
        <source>&amp;For:</source>
        <translation>&amp;Für:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Zeit:</translation>
    </message>
    <message>
        <source>A desktop notification before each point opens, while Kelvaro runs.</source>
        <translation>Eine Desktop-Benachrichtigung, bevor sich ein Punkt öffnet, solange Kelvaro läuft.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2, %3, either hand)</source>
        <translation>%1 (%2, %3, beide Hände)</translation>
    </message>
    <message>
        <source>A point such as F3, or a meridian</source>
        <translation>Ein Punkt wie F3 oder ein Meridian</translation>
    </message>
    <message>
        <source>No point or meridian is called &quot;%1&quot;.</source>
        <translation>Kein Punkt und kein Meridian heißt „%1“.</translation>
    </message>
</context>
<context>
    <name>kelvaro::WeekGridModel</name>
    <message>
        <source>%1, %2: %3, meridian %4</source>
        <translation>%1, %2: %3, Meridian %4</translation>
    </message>
    <message>
        <source>; current period</source>
        <translation>; aktuelle Periode</translation>
    </message>
    <message>
        <source> (today)</source>
        <translation> (heute)</translation>
    </message>
    <message>
        <source>Now: </source>
        <translation>Jetzt: </translation>
    </message>
</context>
<context>
    <name>kelvaro::WeekView</name>
    <message>
        <source>Points of the week</source>
        <translation>Punkte der Woche</translation>
    </message>
    <message>
        <source>Rows are the twelve periods in clock order, columns the seven days; Enter on a cell shows that day</source>
        <translation>Zeilen sind die zwölf Perioden in Uhrzeitreihenfolge, Spalten die sieben Tage; die Eingabetaste auf einer Zelle zeigt diesen Tag</translation>
    </message>
</context>
<context>
    <name>kelvaro::WhyDialog</name>
    <message>
        <source>Why this point?</source>
        <translation>Warum dieser Punkt?</translation>
    </message>
    <message>
        <source>Steps from the clock to the point</source>
        <translation>Schritte von der Uhr zum Punkt</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
</context>
<context>
    <name>kelvaro::WorkingHoursDialog</name>
    <message>
        <source>Working hours</source>
        <translation>Arbeitszeiten</translation>
    </message>
    <message>
        <source>&amp;Monday:</source>
        <translation>&amp;Montag:</translation>
    </message>
    <message>
        <source>&amp;Tuesday:</source>
        <translation>&amp;Dienstag:</translation>
    </message>
    <message>
        <source>&amp;Wednesday:</source>
        <translation>M&amp;ittwoch:</translation>
    </message>
    <message>
        <source>T&amp;hursday:</source>
        <translation>Do&amp;nnerstag:</translation>
    </message>
    <message>
        <source>&amp;Friday:</source>
        <translation>&amp;Freitag:</translation>
    </message>
    <message>
        <source>&amp;Saturday:</source>
        <translation>&amp;Samstag:</translation>
    </message>
    <message>
        <source>S&amp;unday:</source>
        <translation>S&amp;onntag:</translation>
    </message>
    <message>
        <source>closed; or such as 09:00-12:30, 14:00-18:00</source>
        <translation>geschlossen; oder etwa 09:00-12:30, 14:00-18:00</translation>
    </message>
    <message>
        <source>Ranges of clock time separated by commas; 24:00 ends the day</source>
        <translation>Uhrzeitbereiche, durch Kommas getrennt; 24:00 beendet den Tag</translation>
    </message>
    <message>
        <source>The hours are read by the clock of the plan&apos;s zone.</source>
        <translation>Die Zeiten gelten nach der Uhr der Zone des Plans.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ends before it starts</source>
        <translation>„%1“ endet, bevor es beginnt</translation>
    </message>
    <message>
        <source>&apos;%1&apos; overlap</source>
        <translation>„%1“ überschneiden sich</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a range of clock time such as 09:00-12:30</source>
        <translation>„%1“ ist kein Uhrzeitbereich wie 09:00-12:30</translation>
    </message>
    <message>
        <source>Give the hours of at least one day.</source>
        <translation>Geben Sie die Zeiten mindestens eines Tages an.</translation>
    </message>
</context>
<context>
    <name>kelvaro::ZoneChooser</name>
    <message>
        <source>“%1” fits %2 zones (%3…); type more of the name.</source>
        <translation>„%1“ passt zu %2 Zonen (%3…); geben Sie mehr vom Namen ein.</translation>
    </message>
    <message>
        <source>The system&apos;s zone data cannot read %1; the periods keep %2.</source>
        <translation>Die Zonendaten des Systems können %1 nicht lesen; die Perioden bleiben bei %2.</translation>
    </message>
    <message>
        <source>No zone or city is called “%1”; the periods keep %2.</source>
        <translation>Keine Zone und keine Stadt heißt „%1“; die Perioden bleiben bei %2.</translation>
    </message>
</context>
</TS>
