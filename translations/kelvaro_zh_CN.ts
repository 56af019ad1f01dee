<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AtomicFile</name>
    <message>
        <source>It is a named pipe, which the Planner does not write: without a reader the window would wait for good.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a disk device, not a file; writing would destroy its data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a file but a socket or another special entry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 is a system folder (%3), not a place for files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvaro Planner</source>
        <translation>Kelvaro 计划器</translation>
    </message>
    <message>
        <source>Could not write the file %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClockPicture</name>
    <message>
        <source>Man</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>女</translation>
    </message>
    <message>
        <source>Organ clock</source>
        <translation>子午流注钟</translation>
    </message>
</context>
<context>
    <name>NowPeriod</name>
    <message>
        <source>Woman %1; Man %2</source>
        <translation>女 %1；男 %2</translation>
    </message>
    <message>
        <source>In %1 %2 (%3) the point changes to %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minute</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
</context>
<context>
    <name>NowStrip</name>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 小时 %2 分钟</translation>
    </message>
</context>
<context>
    <name>PlanPrinter</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
</context>
<context>
    <name>ReminderTray</name>
    <message>
        <source>%1 min</source>
        <translation type="unfinished">%1 分钟</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation type="unfinished">%1 小时 %2 分钟</translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvaro::ClassicLines</name>
    <message>
        <source>-year- </source>
        <translation>-年- </translation>
    </message>
    <message>
        <source>-month-</source>
        <translation>-月-</translation>
    </message>
    <message>
        <source>-day- </source>
        <translation>-日- </translation>
    </message>
    <message>
        <source>-time-</source>
        <translation>-时-</translation>
    </message>
    <message>
        <source>meridian - </source>
        <translation>经络 - </translation>
    </message>
</context>
<context>
    <name>kelvaro::CoreTerms</name>
    <message>
        <source>Lung</source>
        <translation>肺</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>脾</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>心</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>肾</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>肝</translation>
    </message>
    <message>
        <source>Pericardium</source>
        <translation>心包</translation>
    </message>
    <message>
        <source>Large Intestine</source>
        <translation>大肠</translation>
    </message>
    <message>
        <source>Stomach</source>
        <translation>胃</translation>
    </message>
    <message>
        <source>Small Intestine</source>
        <translation>小肠</translation>
    </message>
    <message>
        <source>Urinary Bladder</source>
        <translation>膀胱</translation>
    </message>
    <message>
        <source>Gall Bladder</source>
        <translation>胆</translation>
    </message>
    <message>
        <source>Triple Heater</source>
        <translation>三焦</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>周一</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>周二</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>周三</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>周四</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>周五</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>周六</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>周日</translation>
    </message>
    <message>
        <source>left hand</source>
        <translation>左手</translation>
    </message>
    <message>
        <source>right hand</source>
        <translation>右手</translation>
    </message>
    <message>
        <source>palm</source>
        <translation>掌面</translation>
    </message>
    <message>
        <source>back of the fingers</source>
        <translation>指背</translation>
    </message>
    <message>
        <source>clock: %1 in %2, UTC offset %3</source>
        <translation>时钟：%1（%2），UTC 偏移 %3</translation>
    </message>
    <message>
        <source>clock: %1 in this zone, UTC offset %2</source>
        <translation>时钟：%1（本时区），UTC 偏移 %2</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>; this reading does not occur</source>
        <translation>；该时刻不存在</translation>
    </message>
    <message>
        <source>, the clocks switch at %1</source>
        <translation>，时钟于 %1 调整</translation>
    </message>
    <message>
        <source> = %1</source>
        <translation> = %1</translation>
    </message>
    <message>
        <source>; the first pass of a repeated reading</source>
        <translation>；重复时刻的第一次</translation>
    </message>
    <message>
        <source>; the second pass of a repeated reading</source>
        <translation>；重复时刻的第二次</translation>
    </message>
    <message>
        <source>longitude %1: 4 minutes per degree = %2 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>equation of time at %1: %2 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>true solar time: %1 (UTC %2 %3 minutes, rounded down)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sun&apos;s date %1 is not the clock&apos;s date %2, so the codes are those of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>year code: %1 is year %2 of the sixty-year cycle that starts in 2002, row %3 of the year table: %4 (%5, %6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>month code: %1 is month %2 counted from 2002-01, row %3 of the 60-row month table: %4 (%5, %6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>day code: %1 is %2 days after 2002-01-01; %2 modulo 60 = %3, row %4 of the day table: %5 (%6, %7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hour code: %1 lies in the two-hour period %2</source>
        <translation>时辰代码：%1 位于时辰 %2</translation>
    </message>
    <message>
        <source> (both ends of the same date)</source>
        <translation> （同一日期的两端）</translation>
    </message>
    <message>
        <source>, period %1 counted from 03:00-04:59 as 0; (12 x %2 + %1) modulo 60 = %3, row %4 of the hour table: %5 (%6, %7), point digit %8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>point: %1 on the %2 meridian (hour branch %3, digit %4)</source>
        <translation>穴位：%2经上的 %1（时支 %3，数字 %4）</translation>
    </message>
    <message>
        <source>hand: the day stem %1 is in the %2 half of the stems (A D E H L | B C F G K), the hour branch %3 in the %4 half of the branches (a d e h l i | b c f g k j): the same half, so a woman takes the right hand and a man the left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hand: the day stem %1 is in the %2 half of the stems (A D E H L | B C F G K), the hour branch %3 in the %4 half of the branches (a d e h l i | b c f g k j): different halves, so a woman takes the left hand and a man the right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>side: the hour branch %1 is in the %2 half, so the palm</source>
        <translation>面：时支 %1 属%2半，故取掌面</translation>
    </message>
    <message>
        <source>side: the hour branch %1 is in the %2 half, so the back of the fingers</source>
        <translation>面：时支 %1 属%2半，故取指背</translation>
    </message>
    <message>
        <source>woman: %1, %2 meridian</source>
        <translation>女：%1，%2经</translation>
    </message>
    <message>
        <source>man: %1, %2 meridian</source>
        <translation>男：%1，%2经</translation>
    </message>
    <message>
        <source>period: %1 to %2 (%3 to %4)</source>
        <translation>时段：%1 至 %2（%3 至 %4）</translation>
    </message>
    <message>
        <source>period: none, the reading does not occur</source>
        <translation>时段：无，该时刻不存在</translation>
    </message>
    <message>
        <source>next change: none before the end of 2061</source>
        <translation>下次变化：2061 年底前无</translation>
    </message>
    <message>
        <source>next change: %1 (%2), where the sun&apos;s date leaves 2002-2061</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>next change: %1 (%2): hour %3</source>
        <translation>下次变化：%1（%2）：时辰 %3</translation>
    </message>
    <message>
        <source> of %1</source>
        <translation> （%1）</translation>
    </message>
    <message>
        <source>; woman %1; man %2</source>
        <translation>；女 %1；男 %2</translation>
    </message>
    <message>
        <source>the date of %1 lies outside 2002-2061</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the true solar date of %1 lies outside 2002-2061</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not occur in %2, so the sun has no reading for it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not occur in this zone, so the sun has no reading for it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clocks go forward at %1 on %2: %3-%4 does not occur</source>
        <translation>时钟于 %2 %1 拨快：%3-%4 不存在</translation>
    </message>
    <message>
        <source>clocks go forward at %1: %2-%3 does not occur</source>
        <translation>时钟于 %1 拨快：%2-%3 不存在</translation>
    </message>
    <message>
        <source>clocks go back at %1 on %2: %3-%4 occurs twice</source>
        <translation>时钟于 %2 %1 拨慢：%3-%4 出现两次</translation>
    </message>
    <message>
        <source>clocks go back at %1: %2-%3 occurs twice</source>
        <translation>时钟于 %1 拨慢：%2-%3 出现两次</translation>
    </message>
</context>
<context>
    <name>kelvaro::CoreText</name>
    <message>
        <source> and </source>
        <translation> 和 </translation>
    </message>
</context>
<context>
    <name>kelvaro::DateField</name>
    <message>
        <source>Calendar (Alt+Down)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvaro::DateStepper</name>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>First day of the week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A date from 2002-01-01 to 2061-12-31, typed as 2003-12-06 or %1; Alt+Down opens the calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>今天(&amp;T)</translation>
    </message>
    <message>
        <source>week</source>
        <translation>周</translation>
    </message>
    <message>
        <source>T&amp;his week</source>
        <translation>本周(&amp;H)</translation>
    </message>
</context>
<context>
    <name>kelvaro::DayTableModel</name>
    <message>
        <source>as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H %1, S %2; T %3 (%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Enter or double click shows it on the photograph)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: horary and sedation points of this period&apos;s organ and the tonification point of the organ before; points on the body, not on the finger photographs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: the day&apos;s Zi period, active at both ends of this date with the same point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; current period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now</source>
        <translation>现在</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Hour code</source>
        <translation>时辰代码</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>经络</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>女</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Classical points (on the body)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvaro::DayView</name>
    <message>
        <source>Year code</source>
        <translation>年代码</translation>
    </message>
    <message>
        <source>Month code</source>
        <translation>月代码</translation>
    </message>
    <message>
        <source>Day code</source>
        <translation>日代码</translation>
    </message>
    <message>
        <source>C&amp;lassical points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The organ clock&apos;s horary, sedation and tonification points of each period: points on the body, not on the finger photographs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organ clock</source>
        <translation>子午流注钟</translation>
    </message>
    <message>
        <source>Click a period, or use Left and Right, to select it in the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periods of the day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The day&apos;s clock intervals from 00:00 to 23:59; Enter on a Woman or Man cell shows the point on its photograph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch of the clocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Man</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>女</translation>
    </message>
</context>
<context>
    <name>kelvaro::DesktopNotifier</name>
    <message>
        <source>Reminders cannot be shown: there is no session bus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders cannot be shown: no desktop notification service runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the notification service did not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no desktop notification service runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the notification service refused it: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvaro::FindResultsModel</name>
    <message>
        <source>Man</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>女</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>人员</translation>
    </message>
    <message>
        <source>Hand and side</source>
        <translation>手与面</translation>
    </message>
</context>
<context>
    <name>kelvaro::FindView</name>
    <message>
        <source>Point</source>
        <translation>穴位</translation>
    </message>
    <message>
        <source>One of the sixty points; type a label or a meridian to filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woman and man</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>女</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>人员</translation>
    </message>
    <message>
        <source>Whose hand and side to list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first date searched; Alt+Down opens the calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many days to search; the search ends at 2061-12-31</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>days</source>
        <translation>天</translation>
    </message>
    <message>
        <source>Only in &amp;working hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hours…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at least </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>any length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Least length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parts shorter than this are left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periods in which the point is active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter on a row shows that period in the Day view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Point:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pe&amp;rson:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fr&amp;om:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; the list keeps %1 days.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a &amp;reminder for this point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of days: type 1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; days is out of range: from %2 the search can take 1 to %3 days, up to 2061-12-31</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type or choose one of the sixty points, such as F3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching for %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is active in %2 intervals from %3 to %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only in working hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the part of each period inside the hours %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 next opens in working hours on %2 %3, %4 (%n minutes; its period is %5)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 does not open in working hours from %2 to %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvaro::NowStrip</name>
    <message>
        <source>Now</source>
        <translation>现在</translation>
    </message>
    <message>
        <source>Current period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now: no period (the date lies outside 2002-2061)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now %1, %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>until %1 (%2 left)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; then the range of dates ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; next %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders not shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not shown on the desktop: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvaro::OrganClock</name>
    <message>
        <source>H %1  S %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ring: on the body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organ clock</source>
        <translation>子午流注钟</translation>
    </message>
    <message>
        <source>No date shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>man</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>woman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, hour code %2, %3 meridian, %4: %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>classical points on the body: horary %1, sedation %2, tonification of %3 %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, day code %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current period: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected period: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvaro::PatientChooser</name>
    <message>
        <source>Kelvaro Planner</source>
        <translation>Kelvaro 计划器</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whom the plan is for: a name or a file number, printed and exported with the plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep in my list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store the patient and the person in your patient list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove from my list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the patient out of your patient list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forget all…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove your patient list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep or remove patients in your list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your patient list %1 was not read and is left as it is: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not taken as a patient&apos;s name: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a patient&apos;s name or file number first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your patient list holds %1 patients, as many as it can; remove one first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is kept in your patient list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a patient of your list first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no longer in your patient list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Forget all %n patient(s) of your list? The list file is removed.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Forget all the same? The list file is removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The patient list %1 could not be removed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your patient list is forgotten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store a new list in its place? The patients of the old file are lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The patient list %1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvaro::PersonSwitch</name>
    <message>
        <source>Person</source>
        <translation>人员</translation>
    </message>
    <message>
        <source>&amp;Woman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the points for a woman (Alt+W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Man</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the points for a man (Alt+M)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvaro::PlainFileIcons</name>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvaro::PlanOutput</name>
    <message>
        <source>Export…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the shown view as a calendar file or a CSV table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the shown view, with a preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the shown view as a PDF document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy clock picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy a picture of the organ clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save clock picture…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a picture of the organ clock as PNG or SVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures with the current time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print and save the clock with the hand and the current period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported calendars remind before each period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 minutes before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add reminders (%1 minutes before)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iCalendar (*.ics)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save clock picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %1 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvaro::PlannerWindow</name>
    <message>
        <source>Kelvaro Planner</source>
        <translation>Kelvaro 计划器</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The day&apos;s periods, the week&apos;s points and when a point opens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W&amp;eek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A day&apos;s periods (Alt+D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A week&apos;s points (Alt+E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a point opens (Alt+F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder &amp;time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points to be reminded of before they open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time of the periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder kept: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Zone: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periods by the clock of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periods by the clock (local time).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings cannot be saved, so changes (the reminders too) will be lost when Kelvaro ends: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start with the desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At login, Kelvaro starts in the tray with its reminders (kelvaro --tray)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting with the desktop could not be changed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvaro::PointChooser</name>
    <message>
        <source>Point, such as F3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvaro::ReminderService</name>
    <message>
        <source>A reminder was not shown on the desktop (%1): %2. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 opens at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 opened at %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvaro::ReminderTray</name>
    <message>
        <source>Show the &amp;woman&apos;s point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the &amp;man&apos;s point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the &amp;Planner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reminders…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the main &amp;window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woman: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Man: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Until %1 (%2 left)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now: no period (the date lies outside 2002-2061)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not shown on the desktop: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reminders cannot be saved, so they will be lost when Kelvaro ends: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvaro::SolarBar</name>
    <message>
        <source>Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The zone whose clock the periods are read in; type part of a name to filter, or a city, and press Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use this place&apos;s longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The longitude of the zone&apos;s principal city, from the zone table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True &amp;solar time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periods by the sun at a longitude instead of by the clock; the main window keeps the clock time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degrees of longitude, east positive, west negative (or E and W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Longitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; the periods keep %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use %1, the longitude of %2 in the zone table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The zone table has no city for %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvaro::TForm1</name>
    <message>
        <source>YEAR</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Photograph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>女</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>MONTH</source>
        <translation>月</translation>
    </message>
    <message>
        <source>DAY</source>
        <translation>日</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Year line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planner…</source>
        <translation>计划器…</translation>
    </message>
    <message>
        <source>Right-click or press F2 for the Planner</source>
        <translation>右键单击或按 F2 打开计划器</translation>
    </message>
</context>
<context>
    <name>kelvaro::TForm6</name>
    <message>
        <source>Kelvaro About</source>
        <translation>关于 Kelvaro</translation>
    </message>
    <message>
        <source>About panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>kelvaro::TPictureForm</name>
    <message>
        <source>left hand</source>
        <translation>左手</translation>
    </message>
    <message>
        <source>right hand</source>
        <translation>右手</translation>
    </message>
    <message>
        <source>meridian - </source>
        <translation>经络 - </translation>
    </message>
    <message>
        <source>Point picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Marker X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker flag</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvaro::WatchDialog</name>
    <message>
        <source>Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meridian: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>女</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> min before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Point:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;For:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A desktop notification before each point opens, while Kelvaro runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2, %3, either hand)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A point such as F3, or a meridian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No point or meridian is called &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvaro::WeekGridModel</name>
    <message>
        <source>%1, %2: %3, meridian %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; current period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (today)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvaro::WeekView</name>
    <message>
        <source>Points of the week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows are the twelve periods in clock order, columns the seven days; Enter on a cell shows that day</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvaro::WhyDialog</name>
    <message>
        <source>Why this point?</source>
        <translation>为何选此穴？</translation>
    </message>
    <message>
        <source>Steps from the clock to the point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
</context>
<context>
    <name>kelvaro::WorkingHoursDialog</name>
    <message>
        <source>Working hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Monday:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tuesday:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wednesday:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;hursday:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Friday:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Saturday:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;unday:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>closed; or such as 09:00-12:30, 14:00-18:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ranges of clock time separated by commas; 24:00 ends the day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hours are read by the clock of the plan&apos;s zone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; ends before it starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; overlap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a range of clock time such as 09:00-12:30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the hours of at least one day.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvaro::ZoneChooser</name>
    <message>
        <source>No zone is called “%1”; the periods keep %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” fits %2 zones (%3…); type more of the name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; the periods keep %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
