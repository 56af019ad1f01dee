<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AtomicFile</name>
    <message>
        <source>It is a named pipe, which the Planner does not write: without a reader the window would wait for good.</source>
        <translation>Это именованный канал, в который планировщик не пишет: без читающей стороны окно ждало бы бесконечно.</translation>
    </message>
    <message>
        <source>It is a disk device, not a file; writing would destroy its data.</source>
        <translation>Это дисковое устройство, а не файл; запись уничтожила бы его данные.</translation>
    </message>
    <message>
        <source>It is not a file but a socket or another special entry.</source>
        <translation>Это не файл, а сокет или другой особый элемент.</translation>
    </message>
    <message>
        <source>%1: %2 is a system folder (%3), not a place for files.</source>
        <translation>%1: %2 — системная папка (%3), а не место для файлов.</translation>
    </message>
    <message>
        <source>Kelvaro Planner</source>
        <translation>Планировщик Kelvaro</translation>
    </message>
    <message>
        <source>Could not write the file %1:
%2</source>
        <translation>Не удалось записать файл %1:
%2</translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>Reminders of the points to come, and the current period in the tray</source>
        <translation>Напоминания о предстоящих точках и текущий период в системном лотке</translation>
    </message>
    <message>
        <source>%1 could not be removed</source>
        <translation>не удалось удалить %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>не удаётся создать папку %1</translation>
    </message>
</context>
<context>
    <name>ClockPicture</name>
    <message>
        <source>Man</source>
        <translation>Мужчина</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>Женщина</translation>
    </message>
    <message>
        <source>Organ clock</source>
        <translation>Органные часы</translation>
    </message>
</context>
<context>
    <name>Conversions</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» не является допустимым целым числом</translation>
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
        <translation>Женщина %1; мужчина %2</translation>
    </message>
    <message numerus="yes">
        <source>In %n minutes (%1) the point changes to %2</source>
        <translation>
            <numerusform>Через %n минуту (%1) точка сменится на %2</numerusform>
            <numerusform>Через %n минуты (%1) точка сменится на %2</numerusform>
            <numerusform>Через %n минут (%1) точка сменится на %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NowStrip</name>
    <message>
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 ч %2 мин</translation>
    </message>
</context>
<context>
    <name>PatientList</name>
    <message>
        <source>The name is empty.</source>
        <translation>Имя пустое.</translation>
    </message>
    <message>
        <source>The name is longer than %1 characters.</source>
        <translation>Имя длиннее %1 символов.</translation>
    </message>
    <message>
        <source>The name holds a control character or a line break.</source>
        <translation>Имя содержит управляющий символ или перевод строки.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text.</source>
        <translation>Это не текст в кодировке UTF-8.</translation>
    </message>
    <message>
        <source>It holds more than %1 patients.</source>
        <translation>В нём больше %1 пациентов.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Строка %1: %2</translation>
    </message>
    <message>
        <source>It does not start with &quot;woman&quot; or &quot;man&quot; and a tab.</source>
        <translation>Она не начинается с «woman» или «man» и табуляции.</translation>
    </message>
    <message>
        <source>The name starts or ends with a space.</source>
        <translation>Имя начинается или заканчивается пробелом.</translation>
    </message>
    <message>
        <source>The name %1 is there twice.</source>
        <translation>Имя %1 встречается дважды.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Это не файл.</translation>
    </message>
    <message>
        <source>It is larger than a list of patients can be.</source>
        <translation>Он больше, чем может быть список пациентов.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Не удалось создать папку %1.</translation>
    </message>
</context>
<context>
    <name>PatientTitle</name>
    <message>
        <source>For %1: %2</source>
        <translation>Пациент %1: %2</translation>
    </message>
</context>
<context>
    <name>Photographs</name>
    <message>
        <source>The photograph %1 cannot be read: %2</source>
        <translation>Не удаётся прочитать фотографию %1: %2</translation>
    </message>
    <message>
        <source>The photograph %1 is damaged: not a whole 8-bit PPM picture</source>
        <translation>Фотография %1 повреждена: это не целое 8-битное изображение PPM</translation>
    </message>
    <message>
        <source>The photograph %1 cannot be read whole</source>
        <translation>Фотографию %1 не удаётся прочитать целиком</translation>
    </message>
</context>
<context>
    <name>PlanPrinter</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
</context>
<context>
    <name>PlannerTime</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n минуту</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source>on the hour</source>
        <translation>ровно в начале часа</translation>
    </message>
    <message>
        <source>about %1 before the hour</source>
        <translation>примерно за %1 до начала часа</translation>
    </message>
    <message>
        <source>about %1 after the hour</source>
        <translation>примерно через %1 после начала часа</translation>
    </message>
    <message>
        <source>today</source>
        <translation>сегодня</translation>
    </message>
    <message>
        <source>on %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source> The main window keeps the clock time.</source>
        <translation> Главное окно остаётся на времени по часам.</translation>
    </message>
    <message>
        <source>True solar time at %1</source>
        <translation>Истинное солнечное время на долготе %1</translation>
    </message>
    <message>
        <source>%1: the sun&apos;s date lies outside 2002-2061 %2.</source>
        <translation>%1: %2 солнечная дата лежит вне диапазона 2002-2061.</translation>
    </message>
    <message>
        <source>%1: the periods start %2 on the clock until the clocks switch %3, then %4.</source>
        <translation>%1: периоды начинаются по часам %2, пока %3 не переведут часы, затем — %4.</translation>
    </message>
    <message>
        <source>%1: the periods start %2 on the clock %3.</source>
        <translation>%1: %3 периоды начинаются по часам %2.</translation>
    </message>
</context>
<context>
    <name>RangeMessages</name>
    <message>
        <source>Invalid YEAR, year range: 2002-2061</source>
        <translation>Недопустимый ГОД, диапазон лет: 2002-2061</translation>
    </message>
    <message>
        <source>Invalid MONTH, month range: 1-12</source>
        <translation>Недопустимый МЕСЯЦ, диапазон месяцев: 1-12</translation>
    </message>
    <message>
        <source>Invalid DAY, day range: 1-%1</source>
        <translation>Недопустимый ДЕНЬ, диапазон дней: 1-%1</translation>
    </message>
    <message>
        <source>Invalid HOUR, hours range: 00-23)</source>
        <extracomment>The closing parenthesis is part of the message the program has always shown; a translation may leave it out.</extracomment>
        <translation>Недопустимый ЧАС, диапазон часов: 00-23</translation>
    </message>
    <message>
        <source>Invalid MINUTES, minutes range: 00-59</source>
        <translation>Недопустимые МИНУТЫ, диапазон минут: 00-59</translation>
    </message>
</context>
<context>
    <name>ReminderTray</name>
    <message>
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 ч %2 мин</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 — это папка</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>%1 is on a read-only disk</source>
        <translation>%1 находится на диске только для чтения</translation>
    </message>
    <message>
        <source>%1 could not be written (is the disk full?)</source>
        <translation>не удалось записать %1 (диск переполнен?)</translation>
    </message>
</context>
<context>
    <name>ViewPlans</name>
    <message>
        <source>man</source>
        <translation>мужчина</translation>
    </message>
    <message>
        <source>woman</source>
        <translation>женщина</translation>
    </message>
    <message>
        <source>woman and man</source>
        <translation>женщина и мужчина</translation>
    </message>
    <message>
        <source>Kelvaro plan for %1, %2</source>
        <translation>План Kelvaro: %1, %2</translation>
    </message>
    <message>
        <source>The organ clock shows the points of the %1.</source>
        <translation>Органные часы показывают точки (%1).</translation>
    </message>
    <message>
        <source>Kelvaro week from %1 to %2, %3</source>
        <translation>Неделя Kelvaro: %1 — %2, %3</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>When %1 opens, %2</source>
        <translation>Когда открывается точка %1, %2</translation>
    </message>
</context>
<context>
    <name>WatchList</name>
    <message>
        <source>Any point of %1</source>
        <translation>Любая точка меридиана «%1»</translation>
    </message>
    <message>
        <source>for a woman or a man</source>
        <translation>для женщины или мужчины</translation>
    </message>
    <message>
        <source>for a man</source>
        <translation>для мужчины</translation>
    </message>
    <message>
        <source>for a woman</source>
        <translation>для женщины</translation>
    </message>
    <message>
        <source>%1 %2, %3 minutes before</source>
        <translation>%1 %2, за %3 мин</translation>
    </message>
    <message>
        <source>man</source>
        <translation>мужчины</translation>
    </message>
    <message>
        <source>woman</source>
        <translation>женщины</translation>
    </message>
    <message numerus="yes">
        <source>%1 opens for a %2 at %3 (in %n minutes): %4, %5</source>
        <translation>
            <numerusform>Точка %1 открывается для %2 в %3 (через %n минуту): %4, %5</numerusform>
            <numerusform>Точка %1 открывается для %2 в %3 (через %n минуты): %4, %5</numerusform>
            <numerusform>Точка %1 открывается для %2 в %3 (через %n минут): %4, %5</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 opened for a %2 at %3 (%n minutes ago): %4, %5</source>
        <translation>
            <numerusform>Точка %1 открылась для %2 в %3 (%n минуту назад): %4, %5</numerusform>
            <numerusform>Точка %1 открылась для %2 в %3 (%n минуты назад): %4, %5</numerusform>
            <numerusform>Точка %1 открылась для %2 в %3 (%n минут назад): %4, %5</numerusform>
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
        <translation>          Биоритмическая акупунктура — самостоятельный метод лечения.
Этот метод не учитывает состояние болезни.
Лечение проводится всего одной иглой; необходимое важное условие — правильно
ввести её при наличии kelvaro, в котором при активности меридиана открывается
определённая точка. Момент времени, когда при этой активности меридиана
открывается определённая точка, — главный источник обмена энергии
в организме. При введении иглы в kelvaro избыточная энергия покидает
организм, а недостающая поступает, что приводит к равновесию
организма в целом. Игла вводится в точку перпендикулярно
на 20 - 30 минут.</translation>
    </message>
</context>
<context>
    <name>kelvaro::ClassicLines</name>
    <message>
        <source>-year- </source>
        <translation>-год- </translation>
    </message>
    <message>
        <source>-month-</source>
        <translation>-месяц-</translation>
    </message>
    <message>
        <source>-day- </source>
        <translation>-день- </translation>
    </message>
    <message>
        <source>-time-</source>
        <translation>-время-</translation>
    </message>
    <message>
        <source>meridian - </source>
        <translation>меридиан - </translation>
    </message>
</context>
<context>
    <name>kelvaro::CoreTerms</name>
    <message>
        <source>Lung</source>
        <translation>лёгкие</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>селезёнка</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>сердце</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>почки</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>печень</translation>
    </message>
    <message>
        <source>Pericardium</source>
        <translation>перикард</translation>
    </message>
    <message>
        <source>Large Intestine</source>
        <translation>толстая кишка</translation>
    </message>
    <message>
        <source>Stomach</source>
        <translation>желудок</translation>
    </message>
    <message>
        <source>Small Intestine</source>
        <translation>тонкая кишка</translation>
    </message>
    <message>
        <source>Urinary Bladder</source>
        <translation>мочевой пузырь</translation>
    </message>
    <message>
        <source>Gall Bladder</source>
        <translation>желчный пузырь</translation>
    </message>
    <message>
        <source>Triple Heater</source>
        <translation>тройной обогреватель</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>суббота</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>воскресенье</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Пн</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Ср</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Чт</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Пт</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Сб</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Вс</translation>
    </message>
    <message>
        <source>left hand</source>
        <translation>левая рука</translation>
    </message>
    <message>
        <source>right hand</source>
        <translation>правая рука</translation>
    </message>
    <message>
        <source>palm</source>
        <translation>ладонь</translation>
    </message>
    <message>
        <source>back of the fingers</source>
        <translation>тыльная сторона пальцев</translation>
    </message>
    <message>
        <source>clock: %1 in %2, UTC offset %3</source>
        <translation>часы: %1 в %2, смещение от UTC %3</translation>
    </message>
    <message>
        <source>clock: %1 in this zone, UTC offset %2</source>
        <translation>часы: %1 в этом поясе, смещение от UTC %2</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>; this reading does not occur</source>
        <translation>; такого времени не бывает</translation>
    </message>
    <message>
        <source>, the clocks switch at %1</source>
        <translation>, часы переводятся в %1</translation>
    </message>
    <message>
        <source> = %1</source>
        <translation> = %1</translation>
    </message>
    <message>
        <source>; the first pass of a repeated reading</source>
        <translation>; первый проход повторяющегося времени</translation>
    </message>
    <message>
        <source>; the second pass of a repeated reading</source>
        <translation>; второй проход повторяющегося времени</translation>
    </message>
    <message>
        <source>longitude %1: 4 minutes per degree = %2 minutes</source>
        <translation>долгота %1: 4 мин на градус = %2 мин</translation>
    </message>
    <message>
        <source>equation of time at %1: %2 minutes</source>
        <translation>уравнение времени на %1: %2 мин</translation>
    </message>
    <message>
        <source>true solar time: %1 (UTC %2 %3 minutes, rounded down)</source>
        <translation>истинное солнечное время: %1 (UTC %2 %3 мин, с округлением вниз)</translation>
    </message>
    <message>
        <source>the sun&apos;s date %1 is not the clock&apos;s date %2, so the codes are those of %3</source>
        <translation>солнечная дата %1 не совпадает с датой по часам %2, поэтому коды берутся для %3</translation>
    </message>
    <message>
        <source>year code: %1 is year %2 of the sixty-year cycle that starts in 2002, row %3 of the year table: %4 (%5, %6)</source>
        <translation>код года: %1 — год %2 шестидесятилетнего цикла, начинающегося в 2002 году, строка %3 таблицы годов: %4 (%5, %6)</translation>
    </message>
    <message>
        <source>month code: %1 is month %2 counted from 2002-01, row %3 of the 60-row month table: %4 (%5, %6)</source>
        <translation>код месяца: %1 — месяц %2, считая от 2002-01, строка %3 таблицы месяцев из 60 строк: %4 (%5, %6)</translation>
    </message>
    <message>
        <source>day code: %1 is %2 days after 2002-01-01; %2 modulo 60 = %3, row %4 of the day table: %5 (%6, %7)</source>
        <translation>код дня: %1 — %2 дн. после 2002-01-01; %2 по модулю 60 = %3, строка %4 таблицы дней: %5 (%6, %7)</translation>
    </message>
    <message>
        <source>hour code: %1 lies in the two-hour period %2</source>
        <translation>код часа: %1 лежит в двухчасовом периоде %2</translation>
    </message>
    <message>
        <source> (both ends of the same date)</source>
        <translation> (оба конца одной даты)</translation>
    </message>
    <message>
        <source>, period %1 counted from 03:00-04:59 as 0; (12 x %2 + %1) modulo 60 = %3, row %4 of the hour table: %5 (%6, %7), point digit %8</source>
        <translation>, период %1 при отсчёте от 03:00-04:59 как 0; (12 x %2 + %1) по модулю 60 = %3, строка %4 таблицы часов: %5 (%6, %7), цифра точки %8</translation>
    </message>
    <message>
        <source>point: %1 on the %2 meridian (hour branch %3, digit %4)</source>
        <translation>точка: %1 на меридиане «%2» (ветвь часа %3, цифра %4)</translation>
    </message>
    <message>
        <source>hand: the day stem %1 is in the %2 half of the stems (A D E H L | B C F G K), the hour branch %3 in the %4 half of the branches (a d e h l i | b c f g k j): the same half, so a woman takes the right hand and a man the left</source>
        <translation>рука: ствол дня %1 в %2 половине стволов (A D E H L | B C F G K), ветвь часа %3 в %4 половине ветвей (a d e h l i | b c f g k j): одна и та же половина, поэтому у женщины правая рука, а у мужчины левая</translation>
    </message>
    <message>
        <source>hand: the day stem %1 is in the %2 half of the stems (A D E H L | B C F G K), the hour branch %3 in the %4 half of the branches (a d e h l i | b c f g k j): different halves, so a woman takes the left hand and a man the right</source>
        <translation>рука: ствол дня %1 в %2 половине стволов (A D E H L | B C F G K), ветвь часа %3 в %4 половине ветвей (a d e h l i | b c f g k j): разные половины, поэтому у женщины левая рука, а у мужчины правая</translation>
    </message>
    <message>
        <source>side: the hour branch %1 is in the %2 half, so the palm</source>
        <translation>сторона: ветвь часа %1 в %2 половине, поэтому ладонь</translation>
    </message>
    <message>
        <source>side: the hour branch %1 is in the %2 half, so the back of the fingers</source>
        <translation>сторона: ветвь часа %1 в %2 половине, поэтому тыльная сторона пальцев</translation>
    </message>
    <message>
        <source>woman: %1, %2 meridian</source>
        <translation>женщина: %1, меридиан «%2»</translation>
    </message>
    <message>
        <source>man: %1, %2 meridian</source>
        <translation>мужчина: %1, меридиан «%2»</translation>
    </message>
    <message>
        <source>period: %1 to %2 (%3 to %4)</source>
        <translation>период: с %1 по %2 (с %3 по %4)</translation>
    </message>
    <message>
        <source>period: none, the reading does not occur</source>
        <translation>период: нет, такого времени не бывает</translation>
    </message>
    <message>
        <source>next change: none before the end of 2061</source>
        <translation>следующая смена: нет до конца 2061 года</translation>
    </message>
    <message>
        <source>next change: %1 (%2), where the sun&apos;s date leaves 2002-2061</source>
        <translation>следующая смена: %1 (%2), где солнечная дата выходит за пределы 2002-2061</translation>
    </message>
    <message>
        <source>next change: %1 (%2): hour %3</source>
        <translation>следующая смена: %1 (%2): час %3</translation>
    </message>
    <message>
        <source> of %1</source>
        <translation> за %1</translation>
    </message>
    <message>
        <source>; woman %1; man %2</source>
        <translation>; женщина %1; мужчина %2</translation>
    </message>
    <message>
        <source>the date of %1 lies outside 2002-2061</source>
        <translation>дата для %1 лежит вне диапазона 2002-2061</translation>
    </message>
    <message>
        <source>the true solar date of %1 lies outside 2002-2061</source>
        <translation>истинная солнечная дата для %1 лежит вне диапазона 2002-2061</translation>
    </message>
    <message>
        <source>%1 does not occur in %2, so the sun has no reading for it</source>
        <translation>%1 не бывает в %2, поэтому для него нет солнечного времени</translation>
    </message>
    <message>
        <source>%1 does not occur in this zone, so the sun has no reading for it</source>
        <translation>%1 не бывает в этом поясе, поэтому для него нет солнечного времени</translation>
    </message>
    <message>
        <source>clocks go forward at %1 on %2: %3-%4 does not occur</source>
        <translation>часы переводятся вперёд в %1 %2: %3-%4 не бывает</translation>
    </message>
    <message>
        <source>clocks go forward at %1: %2-%3 does not occur</source>
        <translation>часы переводятся вперёд в %1: %2-%3 не бывает</translation>
    </message>
    <message>
        <source>clocks go back at %1 on %2: %3-%4 occurs twice</source>
        <translation>часы переводятся назад в %1 %2: %3-%4 бывает дважды</translation>
    </message>
    <message>
        <source>clocks go back at %1: %2-%3 occurs twice</source>
        <translation>часы переводятся назад в %1: %2-%3 бывает дважды</translation>
    </message>
    <message>
        <source>period: %1 (%2 to %3)</source>
        <translation>период: %1 (с %2 по %3)</translation>
    </message>
    <message>
        <source>left, back</source>
        <translation>лев., тыл</translation>
    </message>
    <message>
        <source>left, palm</source>
        <translation>лев., ладонь</translation>
    </message>
    <message>
        <source>right, back</source>
        <translation>прав., тыл</translation>
    </message>
    <message>
        <source>right, palm</source>
        <translation>прав., ладонь</translation>
    </message>
</context>
<context>
    <name>kelvaro::CoreText</name>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
    <message>
        <source>Man</source>
        <translation>Мужчина</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>Женщина</translation>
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
        <translation>Календарь (Alt+Вниз)</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календарь</translation>
    </message>
</context>
<context>
    <name>kelvaro::DateStepper</name>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>First day of the week</source>
        <translation>Первый день недели</translation>
    </message>
    <message>
        <source>A date from 2002-01-01 to 2061-12-31, typed as 2003-12-06 or %1; Alt+Down opens the calendar</source>
        <translation>Дата с 2002-01-01 по 2061-12-31 в виде 2003-12-06 или %1; Alt+Вниз открывает календарь</translation>
    </message>
    <message>
        <source>Previous %1</source>
        <translation>Назад (%1)</translation>
    </message>
    <message>
        <source>Next %1</source>
        <translation>Вперёд (%1)</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>День недели</translation>
    </message>
    <message>
        <source>day</source>
        <translation>день</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Сегодня</translation>
    </message>
    <message>
        <source>week</source>
        <translation>неделя</translation>
    </message>
    <message>
        <source>T&amp;his week</source>
        <translation>&amp;Эта неделя</translation>
    </message>
</context>
<context>
    <name>kelvaro::DayTableModel</name>
    <message>
        <source>as %1</source>
        <translation>как %1</translation>
    </message>
    <message>
        <source>H %1, S %2; T %3 (%4)</source>
        <translation>Ч %1, С %2; Т %3 (%4)</translation>
    </message>
    <message>
        <source> (Enter or double click shows it on the photograph)</source>
        <translation> (Enter или двойной щелчок показывает её на фотографии)</translation>
    </message>
    <message>
        <source>: horary and sedation points of this period&apos;s organ and the tonification point of the organ before; points on the body, not on the finger photographs</source>
        <translation>: часовая и седативная точки органа этого периода и тонизирующая точка предыдущего органа; точки на теле, а не на фотографиях пальцев</translation>
    </message>
    <message>
        <source>: the day&apos;s Zi period, active at both ends of this date with the same point</source>
        <translation>: период Цзы этого дня, активный в начале и в конце даты с одной и той же точкой</translation>
    </message>
    <message>
        <source>; current period</source>
        <translation>; текущий период</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Hour code</source>
        <translation>Код часа</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Меридиан</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>Женщина</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>Мужчина</translation>
    </message>
    <message>
        <source>Classical points (on the body)</source>
        <translation>Классические точки (на теле)</translation>
    </message>
</context>
<context>
    <name>kelvaro::DayView</name>
    <message>
        <source>Year code</source>
        <translation>Код года</translation>
    </message>
    <message>
        <source>Month code</source>
        <translation>Код месяца</translation>
    </message>
    <message>
        <source>Day code</source>
        <translation>Код дня</translation>
    </message>
    <message>
        <source>C&amp;lassical points</source>
        <translation>К&amp;лассические точки</translation>
    </message>
    <message>
        <source>The organ clock&apos;s horary, sedation and tonification points of each period: points on the body, not on the finger photographs</source>
        <translation>Часовая, седативная и тонизирующая точки каждого периода по органным часам: точки на теле, а не на фотографиях пальцев</translation>
    </message>
    <message>
        <source>Organ clock</source>
        <translation>Органные часы</translation>
    </message>
    <message>
        <source>Click a period, or use Left and Right, to select it in the table</source>
        <translation>Щёлкните период или нажимайте стрелки влево и вправо, чтобы выбрать его в таблице</translation>
    </message>
    <message>
        <source>Periods of the day</source>
        <translation>Периоды дня</translation>
    </message>
    <message>
        <source>The day&apos;s clock intervals from 00:00 to 23:59; Enter on a Woman or Man cell shows the point on its photograph</source>
        <translation>Интервалы дня по часам с 00:00 до 23:59; Enter на ячейке «Женщина» или «Мужчина» показывает точку на её фотографии</translation>
    </message>
    <message>
        <source>Switch of the clocks</source>
        <translation>Перевод часов</translation>
    </message>
</context>
<context>
    <name>kelvaro::DesktopNotifier</name>
    <message>
        <source>Reminders cannot be shown: there is no session bus.</source>
        <translation>Невозможно показывать напоминания: нет сеансовой шины.</translation>
    </message>
    <message>
        <source>Reminders cannot be shown: no desktop notification service runs.</source>
        <translation>Невозможно показывать напоминания: служба уведомлений рабочего стола не запущена.</translation>
    </message>
    <message>
        <source>Show the point</source>
        <translation>Показать точку</translation>
    </message>
    <message>
        <source>the notification service did not answer</source>
        <translation>служба уведомлений не ответила</translation>
    </message>
    <message>
        <source>no desktop notification service runs</source>
        <translation>служба уведомлений рабочего стола не запущена</translation>
    </message>
    <message>
        <source>the notification service refused it: %1</source>
        <translation>служба уведомлений отклонила его: %1</translation>
    </message>
</context>
<context>
    <name>kelvaro::FindResultsModel</name>
    <message>
        <source>Man</source>
        <translation>Мужчина</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>Женщина</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>День недели</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Человек</translation>
    </message>
    <message>
        <source>Hand and side</source>
        <translation>Рука и сторона</translation>
    </message>
</context>
<context>
    <name>kelvaro::FindView</name>
    <message>
        <source>Point</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>One of the sixty points; type a label or a meridian to filter</source>
        <translation>Одна из шестидесяти точек; введите обозначение или меридиан для отбора</translation>
    </message>
    <message>
        <source>Woman and man</source>
        <translation>Женщина и мужчина</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>Женщина</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>Мужчина</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Человек</translation>
    </message>
    <message>
        <source>Whose hand and side to list</source>
        <translation>Для кого показывать руку и сторону</translation>
    </message>
    <message>
        <source>First date</source>
        <translation>Первая дата</translation>
    </message>
    <message>
        <source>The first date searched; Alt+Down opens the calendar</source>
        <translation>Первая дата поиска; Alt+Вниз открывает календарь</translation>
    </message>
    <message>
        <source>Number of days</source>
        <translation>Число дней</translation>
    </message>
    <message>
        <source>How many days to search; the search ends at 2061-12-31</source>
        <translation>Сколько дней искать; поиск заканчивается на 2061-12-31</translation>
    </message>
    <message>
        <source>days</source>
        <translation>дней</translation>
    </message>
    <message>
        <source>Only in &amp;working hours</source>
        <translation>Только в &amp;рабочие часы</translation>
    </message>
    <message>
        <source>&amp;Hours…</source>
        <translation>&amp;Часы…</translation>
    </message>
    <message>
        <source>at least </source>
        <translation>не менее </translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> мин</translation>
    </message>
    <message>
        <source>any length</source>
        <translation>любая длина</translation>
    </message>
    <message>
        <source>Least length</source>
        <translation>Наименьшая длина</translation>
    </message>
    <message>
        <source>Parts shorter than this are left out</source>
        <translation>Части короче этой длины не показываются</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Результат поиска</translation>
    </message>
    <message>
        <source>Periods in which the point is active</source>
        <translation>Периоды, в которые точка активна</translation>
    </message>
    <message>
        <source>Enter on a row shows that period in the Day view</source>
        <translation>Enter на строке показывает этот период на вкладке «День»</translation>
    </message>
    <message>
        <source>&amp;Point:</source>
        <translation>&amp;Точка:</translation>
    </message>
    <message>
        <source>Pe&amp;rson:</source>
        <translation>Чел&amp;овек:</translation>
    </message>
    <message>
        <source>Fr&amp;om:</source>
        <translation>С дат&amp;ы:</translation>
    </message>
    <message>
        <source>; the list keeps %1 days.</source>
        <translation>; в списке остаётся %1 дн.</translation>
    </message>
    <message>
        <source>Add a &amp;reminder for this point</source>
        <translation>Доб&amp;авить напоминание об этой точке</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of days: type 1 to %2</source>
        <translation>«%1» — не число дней: введите от 1 до %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; days is out of range: from %2 the search can take 1 to %3 days, up to 2061-12-31</source>
        <translation>«%1» дн. — вне диапазона: начиная с %2 поиск может охватывать от 1 до %3 дн., до 2061-12-31</translation>
    </message>
    <message>
        <source>Type or choose one of the sixty points, such as F3.</source>
        <translation>Введите или выберите одну из шестидесяти точек, например F3.</translation>
    </message>
    <message>
        <source>Searching for %1…</source>
        <translation>Поиск %1…</translation>
    </message>
    <message>
        <source>%1 is active in %2 intervals from %3 to %4.</source>
        <translation>Точка %1 активна с %3 по %4, интервалов: %2.</translation>
    </message>
    <message>
        <source>Only in working hours</source>
        <translation>Только в рабочие часы</translation>
    </message>
    <message>
        <source>Only the part of each period inside the hours %1</source>
        <translation>Только часть каждого периода в пределах часов %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 next opens in working hours on %2 %3, %4 (%n minutes; its period is %5)</source>
        <translation>
            <numerusform>Точка %1 в следующий раз откроется в рабочие часы: %2 %3, %4 (%n минута; её период — %5)</numerusform>
            <numerusform>Точка %1 в следующий раз откроется в рабочие часы: %2 %3, %4 (%n минуты; её период — %5)</numerusform>
            <numerusform>Точка %1 в следующий раз откроется в рабочие часы: %2 %3, %4 (%n минут; её период — %5)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 does not open in working hours from %2 to %3.</source>
        <translation>Точка %1 не открывается в рабочие часы с %2 по %3.</translation>
    </message>
</context>
<context>
    <name>kelvaro::NowStrip</name>
    <message>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <source>Current period</source>
        <translation>Текущий период</translation>
    </message>
    <message>
        <source>Next period</source>
        <translation>Следующий период</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Now: no period (the date lies outside 2002-2061)</source>
        <translation>Сейчас: периода нет (дата вне диапазона 2002-2061)</translation>
    </message>
    <message>
        <source>Now %1, %2: %3</source>
        <translation>Сейчас %1, %2: %3</translation>
    </message>
    <message>
        <source>until %1 (%2 left)</source>
        <translation>до %1 (осталось %2)</translation>
    </message>
    <message>
        <source>; then the range of dates ends</source>
        <translation>; затем диапазон дат заканчивается</translation>
    </message>
    <message>
        <source>%1; next %2: %3</source>
        <translation>%1; далее %2: %3</translation>
    </message>
    <message>
        <source>Reminders not shown</source>
        <translation>Напоминания не показаны</translation>
    </message>
    <message>
        <source>Not shown on the desktop: %1.</source>
        <translation>Не показано на рабочем столе: %1.</translation>
    </message>
</context>
<context>
    <name>kelvaro::OrganClock</name>
    <message>
        <source>H %1  S %2</source>
        <translation>Ч %1  С %2</translation>
    </message>
    <message>
        <source>T %1</source>
        <translation>Т %1</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>День %1</translation>
    </message>
    <message>
        <source>ring: on the body</source>
        <translation>кольцо: на теле</translation>
    </message>
    <message>
        <source>Organ clock</source>
        <translation>Органные часы</translation>
    </message>
    <message>
        <source>No date shown.</source>
        <translation>Дата не показана.</translation>
    </message>
    <message>
        <source>man</source>
        <translation>мужчина</translation>
    </message>
    <message>
        <source>woman</source>
        <translation>женщина</translation>
    </message>
    <message>
        <source>%1, hour code %2, %3 meridian, %4: %5</source>
        <translation>%1, код часа %2, меридиан «%3», %4: %5</translation>
    </message>
    <message>
        <source>classical points on the body: horary %1, sedation %2, tonification of %3 %4</source>
        <translation>классические точки на теле: часовая %1, седативная %2, тонизирующая для «%3» %4</translation>
    </message>
    <message>
        <source>%1, %2, day code %3.</source>
        <translation>%1, %2, код дня %3.</translation>
    </message>
    <message>
        <source>Time %1.</source>
        <translation>Время %1.</translation>
    </message>
    <message>
        <source>Current period: %1.</source>
        <translation>Текущий период: %1.</translation>
    </message>
    <message>
        <source>Selected period: %1.</source>
        <translation>Выбранный период: %1.</translation>
    </message>
    <message>
        <source>LU</source>
        <translation>LU</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>SP</translation>
    </message>
    <message>
        <source>HT</source>
        <translation>HT</translation>
    </message>
    <message>
        <source>KI</source>
        <translation>KI</translation>
    </message>
    <message>
        <source>LR</source>
        <translation>LR</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>LI</source>
        <translation>LI</translation>
    </message>
    <message>
        <source>ST</source>
        <translation>ST</translation>
    </message>
    <message>
        <source>SI</source>
        <translation>SI</translation>
    </message>
    <message>
        <source>BL</source>
        <translation>BL</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>TE</source>
        <translation>TE</translation>
    </message>
</context>
<context>
    <name>kelvaro::PatientChooser</name>
    <message>
        <source>Kelvaro Planner</source>
        <translation>Планировщик Kelvaro</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Пациент</translation>
    </message>
    <message>
        <source>no patient</source>
        <translation>без пациента</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Для</translation>
    </message>
    <message>
        <source>Whom the plan is for: a name or a file number, printed and exported with the plan</source>
        <translation>Для кого план: имя или номер карты, печатается и экспортируется вместе с планом</translation>
    </message>
    <message>
        <source>For:</source>
        <translation>Для:</translation>
    </message>
    <message>
        <source>&amp;Keep in my list</source>
        <translation>&amp;Сохранить в моём списке</translation>
    </message>
    <message>
        <source>Store the patient and the person in your patient list</source>
        <translation>Сохранить пациента и выбор «Женщина»/«Мужчина» в вашем списке пациентов</translation>
    </message>
    <message>
        <source>&amp;Remove from my list</source>
        <translation>&amp;Убрать из моего списка</translation>
    </message>
    <message>
        <source>Take the patient out of your patient list</source>
        <translation>Убрать пациента из вашего списка пациентов</translation>
    </message>
    <message>
        <source>&amp;Forget all…</source>
        <translation>&amp;Забыть всех…</translation>
    </message>
    <message>
        <source>Remove your patient list</source>
        <translation>Удалить ваш список пациентов</translation>
    </message>
    <message>
        <source>…</source>
        <translation>…</translation>
    </message>
    <message>
        <source>Patient list</source>
        <translation>Список пациентов</translation>
    </message>
    <message>
        <source>Keep or remove patients in your list</source>
        <translation>Сохранить пациентов в вашем списке или убрать их</translation>
    </message>
    <message>
        <source>Your patient list %1 was not read and is left as it is: %2</source>
        <translation>Ваш список пациентов %1 не прочитан и оставлен как есть: %2</translation>
    </message>
    <message>
        <source>Not taken as a patient&apos;s name: %1</source>
        <translation>Не принято как имя пациента: %1</translation>
    </message>
    <message>
        <source>Type a patient&apos;s name or file number first.</source>
        <translation>Сначала введите имя пациента или номер карты.</translation>
    </message>
    <message>
        <source>Your patient list holds %1 patients, as many as it can; remove one first.</source>
        <translation>Ваш список пациентов заполнен (максимум — %1); сначала уберите кого-нибудь.</translation>
    </message>
    <message>
        <source>%1 is kept in your patient list.</source>
        <translation>Пациент %1 сохранён в вашем списке.</translation>
    </message>
    <message>
        <source>Choose a patient of your list first.</source>
        <translation>Сначала выберите пациента из вашего списка.</translation>
    </message>
    <message>
        <source>%1 is no longer in your patient list.</source>
        <translation>Пациента %1 больше нет в вашем списке.</translation>
    </message>
    <message numerus="yes">
        <source>Forget all %n patients of your list? The list file is removed.</source>
        <translation>
            <numerusform>В вашем списке %n пациент. Забыть весь список? Файл списка будет удалён.</numerusform>
            <numerusform>В вашем списке %n пациента. Забыть весь список? Файл списка будет удалён.</numerusform>
            <numerusform>В вашем списке %n пациентов. Забыть весь список? Файл списка будет удалён.</numerusform>
        </translation>
    </message>
    <message>
        <source>Forget all the same? The list file is removed.</source>
        <translation>Всё равно забыть? Файл списка будет удалён.</translation>
    </message>
    <message>
        <source>The patient list %1 could not be removed: %2</source>
        <translation>Не удалось удалить список пациентов %1: %2</translation>
    </message>
    <message>
        <source>Your patient list is forgotten.</source>
        <translation>Ваш список пациентов забыт.</translation>
    </message>
    <message>
        <source>Store a new list in its place? The patients of the old file are lost.</source>
        <translation>Сохранить на его месте новый список? Пациенты из старого файла будут потеряны.</translation>
    </message>
    <message>
        <source>The patient list %1 could not be written: %2</source>
        <translation>Не удалось записать список пациентов %1: %2</translation>
    </message>
</context>
<context>
    <name>kelvaro::PersonSwitch</name>
    <message>
        <source>Person</source>
        <translation>Человек</translation>
    </message>
    <message>
        <source>&amp;Woman</source>
        <translation>&amp;Женщина</translation>
    </message>
    <message>
        <source>Show the points for a woman (Alt+W)</source>
        <translation>Показать точки для женщины (Alt+Ж)</translation>
    </message>
    <message>
        <source>&amp;Man</source>
        <translation>&amp;Мужчина</translation>
    </message>
    <message>
        <source>Show the points for a man (Alt+M)</source>
        <translation>Показать точки для мужчины (Alt+М)</translation>
    </message>
</context>
<context>
    <name>kelvaro::PlaceBar</name>
    <message>
        <source>No longitude given: type degrees such as %1, -75 or 75 W</source>
        <translation>Долгота не указана: введите градусы, например %1, -75 или 75 W</translation>
    </message>
    <message>
        <source>%1 is not a longitude: type degrees such as %2, -75 or 75 W</source>
        <translation>%1 — не долгота: введите градусы, например %2, -75 или 75 W</translation>
    </message>
    <message>
        <source>%1 is outside the longitudes -180 to 180 degrees</source>
        <translation>%1 вне диапазона долгот от -180 до 180 градусов</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Часовой пояс</translation>
    </message>
    <message>
        <source>&amp;Zone:</source>
        <translation>По&amp;яс:</translation>
    </message>
    <message>
        <source>&amp;Use this place&apos;s longitude</source>
        <translation>&amp;Долгота места</translation>
    </message>
    <message>
        <source>The longitude of the zone&apos;s principal city, from the zone table</source>
        <translation>Долгота главного города пояса из таблицы поясов</translation>
    </message>
    <message>
        <source>True &amp;solar time</source>
        <translation>Солнечное &amp;время</translation>
    </message>
    <message>
        <source>Periods by the sun at a longitude instead of by the clock; the main window keeps the clock time</source>
        <translation>Периоды по солнцу на заданной долготе вместо часов; главное окно остаётся на времени по часам</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Долгота</translation>
    </message>
    <message>
        <source>Degrees of longitude, east positive, west negative (or E and W)</source>
        <translation>Градусы долготы: восточная положительна, западная отрицательна (или E и W)</translation>
    </message>
    <message>
        <source>&amp;Longitude:</source>
        <translation>Дол&amp;гота:</translation>
    </message>
    <message>
        <source>; the periods keep %1.</source>
        <translation>; для периодов остаётся долгота %1.</translation>
    </message>
    <message>
        <source>Use %1, the longitude of %2 in the zone table</source>
        <translation>Использовать %1 — долготу города %2 из таблицы поясов</translation>
    </message>
    <message>
        <source>The zone table has no city for %1</source>
        <translation>В таблице поясов нет города для %1</translation>
    </message>
    <message>
        <source>The zone whose clock the periods are read in; type part of a name to filter, or a city anywhere (“Graz”, “Springfield, Illinois”), and press Enter</source>
        <translation>Часовой пояс, по часам которого считаются периоды; введите часть названия для отбора или любой город мира («Graz», «Springfield, Illinois») и нажмите Enter</translation>
    </message>
    <message>
        <source>Use %1, the longitude of %2</source>
        <translation>Взять %1, долготу места %2</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n more places have this name; type “%1, state or country” for another.</source>
        <translation>
            <numerusform>Это название носит ещё %n место; для другого введите «%1, штат или страна».</numerusform>
            <numerusform>Это название носят ещё %n места; для другого введите «%1, штат или страна».</numerusform>
            <numerusform>Это название носят ещё %n мест; для другого введите «%1, штат или страна».</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvaro::PlainFileIcons</name>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Файл %1</translation>
    </message>
</context>
<context>
    <name>kelvaro::PlanOutput</name>
    <message>
        <source>Export…</source>
        <translation>Экспорт…</translation>
    </message>
    <message>
        <source>Save the shown view as a calendar file or a CSV table</source>
        <translation>Сохранить показанный вид как файл календаря или таблицу CSV</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Печать…</translation>
    </message>
    <message>
        <source>Print the shown view, with a preview</source>
        <translation>Напечатать показанный вид с предварительным просмотром</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>В PDF…</translation>
    </message>
    <message>
        <source>Save the shown view as a PDF document</source>
        <translation>Сохранить показанный вид как документ PDF</translation>
    </message>
    <message>
        <source>Copy clock picture</source>
        <translation>Копировать изображение часов</translation>
    </message>
    <message>
        <source>Copy a picture of the organ clock</source>
        <translation>Копировать изображение органных часов</translation>
    </message>
    <message>
        <source>Save clock picture…</source>
        <translation>Часы в файл…</translation>
    </message>
    <message>
        <source>Save a picture of the organ clock as PNG or SVG</source>
        <translation>Сохранить изображение органных часов в PNG или SVG</translation>
    </message>
    <message>
        <source>Pictures with the current time</source>
        <translation>Изображения с текущим временем</translation>
    </message>
    <message>
        <source>Print and save the clock with the hand and the current period</source>
        <translation>Печатать и сохранять часы со стрелкой и текущим периодом</translation>
    </message>
    <message>
        <source>Exported calendars remind before each period</source>
        <translation>Экспортированные календари напоминают перед каждым периодом</translation>
    </message>
    <message>
        <source>%1 minutes before</source>
        <translation>За %1 мин</translation>
    </message>
    <message>
        <source>Add reminders (%1 minutes before)</source>
        <translation>Добавить напоминания (за %1 мин)</translation>
    </message>
    <message>
        <source>iCalendar (*.ics)</source>
        <translation>iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Таблица CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Изображение PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Рисунок SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save clock picture</source>
        <translation>Сохранить изображение часов</translation>
    </message>
    <message>
        <source>%1 x %1 pixels</source>
        <translation>%1 x %1 пикселей</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>Размер изображения</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Размер:</translation>
    </message>
</context>
<context>
    <name>kelvaro::PlannerWindow</name>
    <message>
        <source>Kelvaro Planner</source>
        <translation>Планировщик Kelvaro</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Планировщик</translation>
    </message>
    <message>
        <source>The day&apos;s periods, the week&apos;s points and when a point opens</source>
        <translation>Периоды дня, точки недели и время открытия точки</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Виды</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>&amp;День</translation>
    </message>
    <message>
        <source>W&amp;eek</source>
        <translation>&amp;Неделя</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Поиск</translation>
    </message>
    <message>
        <source>A day&apos;s periods (Alt+D)</source>
        <translation>Периоды дня (Alt+Д)</translation>
    </message>
    <message>
        <source>A week&apos;s points (Alt+E)</source>
        <translation>Точки недели (Alt+Н)</translation>
    </message>
    <message>
        <source>When a point opens (Alt+F)</source>
        <translation>Когда открывается точка (Alt+П)</translation>
    </message>
    <message>
        <source>Reminder &amp;time</source>
        <translation>&amp;Время напоминания</translation>
    </message>
    <message>
        <source>Reminders…</source>
        <translation>Напоминания…</translation>
    </message>
    <message>
        <source>Points to be reminded of before they open</source>
        <translation>Точки, о которых нужно напомнить до их открытия</translation>
    </message>
    <message>
        <source>Time of the periods</source>
        <translation>Время периодов</translation>
    </message>
    <message>
        <source>Reminder kept: %1.</source>
        <translation>Напоминание сохранено: %1.</translation>
    </message>
    <message>
        <source> Zone: %1.</source>
        <translation> Пояс: %1.</translation>
    </message>
    <message>
        <source>Periods by the clock of %1.</source>
        <translation>Периоды по часам пояса %1.</translation>
    </message>
    <message>
        <source>Periods by the clock (local time).</source>
        <translation>Периоды по часам (местное время).</translation>
    </message>
    <message>
        <source>Settings cannot be saved, so changes (the reminders too) will be lost when Kelvaro ends: %1.</source>
        <translation>Настройки не удаётся сохранить, поэтому изменения (и напоминания) будут потеряны при завершении Kelvaro: %1.</translation>
    </message>
    <message>
        <source>&amp;Start with the desktop</source>
        <translation>&amp;Запускать вместе с рабочим столом</translation>
    </message>
    <message>
        <source>At login, Kelvaro starts in the tray with its reminders (kelvaro --tray)</source>
        <translation>При входе в систему Kelvaro запускается в системном лотке со своими напоминаниями (kelvaro --tray)</translation>
    </message>
    <message>
        <source>Starting with the desktop could not be changed: %1.</source>
        <translation>Не удалось изменить запуск вместе с рабочим столом: %1.</translation>
    </message>
</context>
<context>
    <name>kelvaro::PointChooser</name>
    <message>
        <source>Point, such as F3</source>
        <translation>Точка, например F3</translation>
    </message>
</context>
<context>
    <name>kelvaro::ReminderService</name>
    <message>
        <source>A reminder was not shown on the desktop (%1): %2. %3</source>
        <translation>Напоминание не показано на рабочем столе (%1): %2. %3</translation>
    </message>
    <message>
        <source>%1 opens at %2</source>
        <translation>Точка %1 открывается в %2</translation>
    </message>
    <message>
        <source>%1 opened at %2</source>
        <translation>Точка %1 открылась в %2</translation>
    </message>
</context>
<context>
    <name>kelvaro::ReminderTray</name>
    <message>
        <source>Show the &amp;woman&apos;s point</source>
        <translation>Показать точку для &amp;женщины</translation>
    </message>
    <message>
        <source>Show the &amp;man&apos;s point</source>
        <translation>Показать точку для &amp;мужчины</translation>
    </message>
    <message>
        <source>Open the &amp;Planner</source>
        <translation>Открыть &amp;планировщик</translation>
    </message>
    <message>
        <source>&amp;Reminders…</source>
        <translation>&amp;Напоминания…</translation>
    </message>
    <message>
        <source>Show the main &amp;window</source>
        <translation>Показать главное &amp;окно</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Now %1, %2</source>
        <translation>Сейчас %1, %2</translation>
    </message>
    <message>
        <source>Woman: %1</source>
        <translation>Женщина: %1</translation>
    </message>
    <message>
        <source>Man: %1</source>
        <translation>Мужчина: %1</translation>
    </message>
    <message>
        <source>Until %1 (%2 left)</source>
        <translation>До %1 (осталось %2)</translation>
    </message>
    <message>
        <source>Now: no period (the date lies outside 2002-2061)</source>
        <translation>Сейчас: периода нет (дата вне диапазона 2002-2061)</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>До %1</translation>
    </message>
    <message>
        <source>Not shown on the desktop: %1</source>
        <translation>Не показано на рабочем столе: %1</translation>
    </message>
    <message>
        <source>The reminders cannot be saved, so they will be lost when Kelvaro ends: %1.</source>
        <translation>Напоминания не удаётся сохранить, поэтому они будут потеряны при завершении Kelvaro: %1.</translation>
    </message>
</context>
<context>
    <name>kelvaro::StartOptions</name>
    <message>
        <source>this zone</source>
        <translation>этот пояс</translation>
    </message>
    <message>
        <source>--now: %1 does not occur in %2 (the clocks skip it)</source>
        <translation>--now: %1 не бывает в %2 (часы его пропускают)</translation>
    </message>
    <message>
        <source>--now: %1 does not occur in %2 (its offsets at that reading are %3 and %4)</source>
        <translation>--now: %1 не бывает в %2 (смещения в это время: %3 и %4)</translation>
    </message>
    <message>
        <source>--now: %1 does not occur in %2 (its offset at that reading is %3)</source>
        <translation>--now: %1 не бывает в %2 (смещение в это время: %3)</translation>
    </message>
    <message>
        <source>--now needs a date and time such as &quot;2003-12-06 14:05&quot; or &quot;2010-10-31 02:30+01:00&quot;</source>
        <translation>для --now нужны дата и время, например &quot;2003-12-06 14:05&quot; или &quot;2010-10-31 02:30+01:00&quot;</translation>
    </message>
    <message>
        <source>--now is given twice</source>
        <translation>--now задан дважды</translation>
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
        <translation>Использование: kelvaro [--planner | --tray] [--now &quot;YYYY-MM-DD HH:MM[+HH:MM]&quot;]

Калькулятор биоритмической акупунктуры: коды циклов и активная точка
момента, а также планировщик с периодами дня, точками недели и временем
открытия точки.

Параметры:
  --planner       открыть только планировщик; программа завершается, когда
                  он закрыт
  --tray          запуститься в системном лотке с напоминаниями, как при
                  входе в систему: главное окно открывается из меню лотка,
                  и программу завершает только пункт «Выход» в нём; без
                  лотка открывается главное окно
  --now &quot;YYYY-MM-DD HH:MM[+HH:MM]&quot;
                  работать по часам, которые идут от этого момента дальше:
                  им следуют пустые поля главного окна, а также «сегодня»
                  и текущий период планировщика; показание местного пояса
                  (TZ), его первый проход там, где часы переводятся назад,
                  или проход, названный смещением, например +01:00;
                  показание, которое пояс пропускает, отклоняется
  --help, -h      показать этот текст
  --version, -V   показать версию

В главном окне планировщик открывают F2 или контекстное меню.

Прочие аргументы называются в стандартном потоке ошибок и пропускаются.

Код возврата: 0, если программа была закрыта, 1, если она не смогла
запуститься (нет дисплея, не удалось построить окно), 2, если не удаётся
прочитать --now.
</translation>
    </message>
    <message>
        <source>kelvaro: %1
Try &apos;kelvaro --help&apos;.
</source>
        <translation>kelvaro: %1
Попробуйте &apos;kelvaro --help&apos;.
</translation>
    </message>
    <message>
        <source>kelvaro: &apos;%1&apos; ignored; see kelvaro --help
</source>
        <translation>kelvaro: аргумент «%1» пропущен; см. kelvaro --help
</translation>
    </message>
</context>
<context>
    <name>kelvaro::TForm1</name>
    <message>
        <source>YEAR</source>
        <translation>ГОД</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>ВРЕМЯ</translation>
    </message>
    <message>
        <source>Photograph</source>
        <translation>Фотография</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>Женщина</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>НОВЫЙ</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>Мужчина</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>MONTH</source>
        <translation>МЕСЯЦ</translation>
    </message>
    <message>
        <source>DAY</source>
        <translation>ДЕНЬ</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>ИНФО</translation>
    </message>
    <message>
        <source>Year line</source>
        <translation>Строка года</translation>
    </message>
    <message>
        <source>Month line</source>
        <translation>Строка месяца</translation>
    </message>
    <message>
        <source>Day line</source>
        <translation>Строка дня</translation>
    </message>
    <message>
        <source>Time line</source>
        <translation>Строка времени</translation>
    </message>
    <message>
        <source>Planner…</source>
        <translation>Планировщик…</translation>
    </message>
    <message>
        <source>Right-click or press F2 for the Planner</source>
        <translation>Правый щелчок или F2 — планировщик</translation>
    </message>
</context>
<context>
    <name>kelvaro::TForm6</name>
    <message>
        <source>Kelvaro About</source>
        <translation>О Kelvaro</translation>
    </message>
    <message>
        <source>About panel</source>
        <translation>Панель «О программе»</translation>
    </message>
    <message>
        <source>About text</source>
        <translation>Текст «О программе»</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>kelvaro::TPictureForm</name>
    <message>
        <source>left hand</source>
        <translation>левая рука</translation>
    </message>
    <message>
        <source>right hand</source>
        <translation>правая рука</translation>
    </message>
    <message>
        <source>meridian - </source>
        <translation>меридиан - </translation>
    </message>
    <message>
        <source>Point picture</source>
        <translation>Снимок точки</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
    <message>
        <source>Marker X</source>
        <translation>Маркер X</translation>
    </message>
    <message>
        <source>Marker Y</source>
        <translation>Маркер Y</translation>
    </message>
    <message>
        <source>Marker flag</source>
        <translation>Флаг маркера</translation>
    </message>
</context>
<context>
    <name>kelvaro::WatchDialog</name>
    <message>
        <source>Reminders</source>
        <translation>Напоминания</translation>
    </message>
    <message>
        <source>Meridian: %1</source>
        <translation>Меридиан: %1</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>Женщина</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>Мужчина</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Оба</translation>
    </message>
    <message>
        <source> min before</source>
        <translation> мин заранее</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Point:</source>
        <translation>&amp;Точка:</translation>
    </message>
    <message>
        <source>&amp;For:</source>
        <translation>Д&amp;ля:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Время:</translation>
    </message>
    <message>
        <source>A desktop notification before each point opens, while Kelvaro runs.</source>
        <translation>Уведомление на рабочем столе перед открытием каждой точки, пока работает Kelvaro.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2, %3, either hand)</source>
        <translation>%1 (%2, %3, любая рука)</translation>
    </message>
    <message>
        <source>A point such as F3, or a meridian</source>
        <translation>Точка, например F3, или меридиан</translation>
    </message>
    <message>
        <source>No point or meridian is called &quot;%1&quot;.</source>
        <translation>Нет точки или меридиана с названием «%1».</translation>
    </message>
</context>
<context>
    <name>kelvaro::WeekGridModel</name>
    <message>
        <source>%1, %2: %3, meridian %4</source>
        <translation>%1, %2: %3, меридиан «%4»</translation>
    </message>
    <message>
        <source>; current period</source>
        <translation>; текущий период</translation>
    </message>
    <message>
        <source> (today)</source>
        <translation> (сегодня)</translation>
    </message>
    <message>
        <source>Now: </source>
        <translation>Сейчас: </translation>
    </message>
</context>
<context>
    <name>kelvaro::WeekView</name>
    <message>
        <source>Points of the week</source>
        <translation>Точки недели</translation>
    </message>
    <message>
        <source>Rows are the twelve periods in clock order, columns the seven days; Enter on a cell shows that day</source>
        <translation>Строки — двенадцать периодов по порядку часов, столбцы — семь дней; Enter на ячейке показывает этот день</translation>
    </message>
</context>
<context>
    <name>kelvaro::WhyDialog</name>
    <message>
        <source>Why this point?</source>
        <translation>Почему эта точка?</translation>
    </message>
    <message>
        <source>Steps from the clock to the point</source>
        <translation>Шаги от показания часов к точке</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
</context>
<context>
    <name>kelvaro::WorkingHoursDialog</name>
    <message>
        <source>Working hours</source>
        <translation>Рабочие часы</translation>
    </message>
    <message>
        <source>&amp;Monday:</source>
        <translation>&amp;Понедельник:</translation>
    </message>
    <message>
        <source>&amp;Tuesday:</source>
        <translation>&amp;Вторник:</translation>
    </message>
    <message>
        <source>&amp;Wednesday:</source>
        <translation>С&amp;реда:</translation>
    </message>
    <message>
        <source>T&amp;hursday:</source>
        <translation>&amp;Четверг:</translation>
    </message>
    <message>
        <source>&amp;Friday:</source>
        <translation>Пя&amp;тница:</translation>
    </message>
    <message>
        <source>&amp;Saturday:</source>
        <translation>С&amp;уббота:</translation>
    </message>
    <message>
        <source>S&amp;unday:</source>
        <translation>В&amp;оскресенье:</translation>
    </message>
    <message>
        <source>closed; or such as 09:00-12:30, 14:00-18:00</source>
        <translation>выходной; или, например, 09:00-12:30, 14:00-18:00</translation>
    </message>
    <message>
        <source>Ranges of clock time separated by commas; 24:00 ends the day</source>
        <translation>Диапазоны времени через запятую; 24:00 — конец дня</translation>
    </message>
    <message>
        <source>The hours are read by the clock of the plan&apos;s zone.</source>
        <translation>Часы считываются по часам пояса плана.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ends before it starts</source>
        <translation>«%1» заканчивается раньше, чем начинается</translation>
    </message>
    <message>
        <source>&apos;%1&apos; overlap</source>
        <translation>«%1» перекрываются</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a range of clock time such as 09:00-12:30</source>
        <translation>«%1» — не диапазон времени вида 09:00-12:30</translation>
    </message>
    <message>
        <source>Give the hours of at least one day.</source>
        <translation>Укажите часы хотя бы для одного дня.</translation>
    </message>
</context>
<context>
    <name>kelvaro::ZoneChooser</name>
    <message>
        <source>“%1” fits %2 zones (%3…); type more of the name.</source>
        <translation>«%1» подходит к нескольким поясам (%2: %3…); введите название подробнее.</translation>
    </message>
    <message>
        <source>The system&apos;s zone data cannot read %1; the periods keep %2.</source>
        <translation>Системные данные о часовых поясах не позволяют прочитать %1; для периодов остаётся %2.</translation>
    </message>
    <message>
        <source>No zone or city is called “%1”; the periods keep %2.</source>
        <translation>Нет ни пояса, ни города с названием «%1»; для периодов остаётся %2.</translation>
    </message>
</context>
</TS>
