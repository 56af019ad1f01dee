<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AtomicFile</name>
    <message>
        <source>It is a named pipe, which the Planner does not write: without a reader the window would wait for good.</source>
        <translation>这是一个命名管道，计划器不会写入：没有读取方时窗口将一直等待。</translation>
    </message>
    <message>
        <source>It is a disk device, not a file; writing would destroy its data.</source>
        <translation>这是一个磁盘设备，不是文件；写入会破坏其中的数据。</translation>
    </message>
    <message>
        <source>It is not a file but a socket or another special entry.</source>
        <translation>这不是文件，而是套接字或其他特殊条目。</translation>
    </message>
    <message>
        <source>%1: %2 is a system folder (%3), not a place for files.</source>
        <translation>%1：%2 是系统文件夹（%3），不是存放文件的地方。</translation>
    </message>
    <message>
        <source>Kelvaro Planner</source>
        <translation>Kelvaro 计划器</translation>
    </message>
    <message>
        <source>Could not write the file %1:
%2</source>
        <translation>无法写入文件 %1：
%2</translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>Reminders of the points to come, and the current period in the tray</source>
        <translation>在托盘中提醒即将开穴的穴位，并显示当前时辰</translation>
    </message>
    <message>
        <source>%1 could not be removed</source>
        <translation>无法删除 %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>无法创建文件夹 %1</translation>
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
    <name>Conversions</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1”不是有效的整数值</translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>yyyy-MM-dd</source>
        <extracomment>How a date is written for a person to read, as a QDate format (yyyy year, MM month, dd day; M and d without a leading zero).</extracomment>
        <translation>yyyy年M月d日</translation>
    </message>
</context>
<context>
    <name>NowPeriod</name>
    <message>
        <source>Woman %1; Man %2</source>
        <translation>女 %1；男 %2</translation>
    </message>
    <message numerus="yes">
        <source>In %n minutes (%1) the point changes to %2</source>
        <translation>
            <numerusform>%n 分钟后（%1）穴位变为 %2</numerusform>
        </translation>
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
    <name>PatientList</name>
    <message>
        <source>The name is empty.</source>
        <translation>姓名为空。</translation>
    </message>
    <message>
        <source>The name is longer than %1 characters.</source>
        <translation>姓名超过 %1 个字符。</translation>
    </message>
    <message>
        <source>The name holds a control character or a line break.</source>
        <translation>姓名中含有控制字符或换行符。</translation>
    </message>
    <message>
        <source>It is not UTF-8 text.</source>
        <translation>该文件不是 UTF-8 文本。</translation>
    </message>
    <message>
        <source>It holds more than %1 patients.</source>
        <translation>该文件包含超过 %1 位患者。</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>It does not start with &quot;woman&quot; or &quot;man&quot; and a tab.</source>
        <translation>该行不是以“woman”或“man”加一个制表符开头。</translation>
    </message>
    <message>
        <source>The name starts or ends with a space.</source>
        <translation>姓名以空格开头或结尾。</translation>
    </message>
    <message>
        <source>The name %1 is there twice.</source>
        <translation>姓名 %1 出现了两次。</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>这不是文件。</translation>
    </message>
    <message>
        <source>It is larger than a list of patients can be.</source>
        <translation>该文件过大，超出了患者列表的上限。</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
</context>
<context>
    <name>PatientTitle</name>
    <message>
        <source>For %1: %2</source>
        <translation>患者 %1：%2</translation>
    </message>
</context>
<context>
    <name>Photographs</name>
    <message>
        <source>The photograph %1 cannot be read: %2</source>
        <translation>无法读取照片 %1：%2</translation>
    </message>
    <message>
        <source>The photograph %1 is damaged: not a whole 8-bit PPM picture</source>
        <translation>照片 %1 已损坏：不是完整的 8 位 PPM 图像</translation>
    </message>
    <message>
        <source>The photograph %1 cannot be read whole</source>
        <translation>无法完整读取照片 %1</translation>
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
    <name>PlannerTime</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 小时 %2 分钟</translation>
    </message>
    <message>
        <source>on the hour</source>
        <translation>整点</translation>
    </message>
    <message>
        <source>about %1 before the hour</source>
        <translation>整点前约 %1</translation>
    </message>
    <message>
        <source>about %1 after the hour</source>
        <translation>整点后约 %1</translation>
    </message>
    <message>
        <source>today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>on %1</source>
        <translation>在 %1</translation>
    </message>
    <message>
        <source> The main window keeps the clock time.</source>
        <translation> 主窗口仍使用时钟时间。</translation>
    </message>
    <message>
        <source>True solar time at %1</source>
        <translation>%1 处的真太阳时</translation>
    </message>
    <message>
        <source>%1: the sun&apos;s date lies outside 2002-2061 %2.</source>
        <translation>%1：%2，太阳日期超出 2002-2061。</translation>
    </message>
    <message>
        <source>%1: the periods start %2 on the clock until the clocks switch %3, then %4.</source>
        <translation>%1：%3，时钟调整之前各时辰始于时钟的%2，调整之后始于%4。</translation>
    </message>
    <message>
        <source>%1: the periods start %2 on the clock %3.</source>
        <translation>%1：%3，各时辰始于时钟的%2。</translation>
    </message>
</context>
<context>
    <name>RangeMessages</name>
    <message>
        <source>Invalid YEAR, year range: 2002-2061</source>
        <translation>无效的年份，年份范围：2002-2061</translation>
    </message>
    <message>
        <source>Invalid MONTH, month range: 1-12</source>
        <translation>无效的月份，月份范围：1-12</translation>
    </message>
    <message>
        <source>Invalid DAY, day range: 1-%1</source>
        <translation>无效的日期，日期范围：1-%1</translation>
    </message>
    <message>
        <source>Invalid HOUR, hours range: 00-23)</source>
        <extracomment>The closing parenthesis is part of the message the program has always shown; a translation may leave it out.</extracomment>
        <translation>无效的小时，小时范围：00-23</translation>
    </message>
    <message>
        <source>Invalid MINUTES, minutes range: 00-59</source>
        <translation>无效的分钟，分钟范围：00-59</translation>
    </message>
</context>
<context>
    <name>ReminderTray</name>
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
    <name>SettingsStore</name>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 是一个文件夹</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>%1 is on a read-only disk</source>
        <translation>%1 位于只读磁盘上</translation>
    </message>
    <message>
        <source>%1 could not be written (is the disk full?)</source>
        <translation>无法写入 %1（磁盘是否已满？）</translation>
    </message>
</context>
<context>
    <name>ViewPlans</name>
    <message>
        <source>man</source>
        <translation>男性</translation>
    </message>
    <message>
        <source>woman</source>
        <translation>女性</translation>
    </message>
    <message>
        <source>woman and man</source>
        <translation>女性和男性</translation>
    </message>
    <message>
        <source>Kelvaro plan for %1, %2</source>
        <translation>Kelvaro 计划：%1，%2</translation>
    </message>
    <message>
        <source>The organ clock shows the points of the %1.</source>
        <translation>子午流注钟显示%1的穴位。</translation>
    </message>
    <message>
        <source>Kelvaro week from %1 to %2, %3</source>
        <translation>Kelvaro 周计划：%1 至 %2，%3</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>时辰</translation>
    </message>
    <message>
        <source>When %1 opens, %2</source>
        <translation>%1 的开穴时间，%2</translation>
    </message>
</context>
<context>
    <name>WatchList</name>
    <message>
        <source>Any point of %1</source>
        <translation>%1经的任一穴位</translation>
    </message>
    <message>
        <source>for a woman or a man</source>
        <translation>女性或男性</translation>
    </message>
    <message>
        <source>for a man</source>
        <translation>男性</translation>
    </message>
    <message>
        <source>for a woman</source>
        <translation>女性</translation>
    </message>
    <message>
        <source>%1 %2, %3 minutes before</source>
        <translation>%1，%2，提前 %3 分钟</translation>
    </message>
    <message>
        <source>man</source>
        <translation>男性</translation>
    </message>
    <message>
        <source>woman</source>
        <translation>女性</translation>
    </message>
    <message numerus="yes">
        <source>%1 opens for a %2 at %3 (in %n minutes): %4, %5</source>
        <translation>
            <numerusform>%1 于 %3 为%2开穴（%n 分钟后）：%4，%5</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 opened for a %2 at %3 (%n minutes ago): %4, %5</source>
        <translation>
            <numerusform>%1 已于 %3 为%2开穴（%n 分钟前）：%4，%5</numerusform>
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
        <translation>          生物节律针灸是一种独立的治疗方法。
此法不考虑疾病的状态。
治疗只用一根针进行。重要的条件是把针正确地刺入
kelvaro：在经络当令之时，
某一穴位开放。在经络的同一当令期间，
某一穴位开放的时刻是体内能量
交换的主要来源。将针刺入 kelvaro 后，
多余的能量离开（排出）身体，不足的能量进入，从而
使整个机体达到平衡。针垂直刺入穴位，
留针 20 - 30 分钟。</translation>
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
        <translation>经度 %1：每度 4 分钟 = %2 分钟</translation>
    </message>
    <message>
        <source>equation of time at %1: %2 minutes</source>
        <translation>%1 的均时差：%2 分钟</translation>
    </message>
    <message>
        <source>true solar time: %1 (UTC %2 %3 minutes, rounded down)</source>
        <translation>真太阳时：%1（UTC %2 %3 分钟，向下取整）</translation>
    </message>
    <message>
        <source>the sun&apos;s date %1 is not the clock&apos;s date %2, so the codes are those of %3</source>
        <translation>太阳日期 %1 不同于时钟日期 %2，故代码取 %3 的代码</translation>
    </message>
    <message>
        <source>year code: %1 is year %2 of the sixty-year cycle that starts in 2002, row %3 of the year table: %4 (%5, %6)</source>
        <translation>年代码：%1 是始于 2002 年的六十年周期中的第 %2 年，年表第 %3 行：%4（%5，%6）</translation>
    </message>
    <message>
        <source>month code: %1 is month %2 counted from 2002-01, row %3 of the 60-row month table: %4 (%5, %6)</source>
        <translation>月代码：%1 是自 2002-01 起算的第 %2 个月，60 行月表第 %3 行：%4（%5，%6）</translation>
    </message>
    <message>
        <source>day code: %1 is %2 days after 2002-01-01; %2 modulo 60 = %3, row %4 of the day table: %5 (%6, %7)</source>
        <translation>日代码：%1 在 2002-01-01 之后 %2 天；%2 对 60 取模 = %3，日表第 %4 行：%5（%6，%7）</translation>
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
        <translation>，时辰序号 %1（03:00-04:59 记为 0）；(12 x %2 + %1) 对 60 取模 = %3，时表第 %4 行：%5（%6，%7），穴位数字 %8</translation>
    </message>
    <message>
        <source>point: %1 on the %2 meridian (hour branch %3, digit %4)</source>
        <translation>穴位：%2经上的 %1（时支 %3，数字 %4）</translation>
    </message>
    <message>
        <source>hand: the day stem %1 is in the %2 half of the stems (A D E H L | B C F G K), the hour branch %3 in the %4 half of the branches (a d e h l i | b c f g k j): the same half, so a woman takes the right hand and a man the left</source>
        <translation>手：日干 %1 属天干%2半（A D E H L | B C F G K），时支 %3 属地支%4半（a d e h l i | b c f g k j）：同在一半，故女取右手，男取左手</translation>
    </message>
    <message>
        <source>hand: the day stem %1 is in the %2 half of the stems (A D E H L | B C F G K), the hour branch %3 in the %4 half of the branches (a d e h l i | b c f g k j): different halves, so a woman takes the left hand and a man the right</source>
        <translation>手：日干 %1 属天干%2半（A D E H L | B C F G K），时支 %3 属地支%4半（a d e h l i | b c f g k j）：不在同一半，故女取左手，男取右手</translation>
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
        <translation>下次变化：%1（%2），此时太阳日期超出 2002-2061</translation>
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
        <translation>%1 的日期超出 2002-2061</translation>
    </message>
    <message>
        <source>the true solar date of %1 lies outside 2002-2061</source>
        <translation>%1 的真太阳时日期超出 2002-2061</translation>
    </message>
    <message>
        <source>%1 does not occur in %2, so the sun has no reading for it</source>
        <translation>%1 在 %2 中不存在，故没有对应的真太阳时</translation>
    </message>
    <message>
        <source>%1 does not occur in this zone, so the sun has no reading for it</source>
        <translation>%1 在本时区中不存在，故没有对应的真太阳时</translation>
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
    <message>
        <source>period: %1 (%2 to %3)</source>
        <translation>时段：%1（%2 至 %3）</translation>
    </message>
    <message>
        <source>left, back</source>
        <translation>左手, 指背</translation>
    </message>
    <message>
        <source>left, palm</source>
        <translation>左手, 掌面</translation>
    </message>
    <message>
        <source>right, back</source>
        <translation>右手, 指背</translation>
    </message>
    <message>
        <source>right, palm</source>
        <translation>右手, 掌面</translation>
    </message>
</context>
<context>
    <name>kelvaro::CoreText</name>
    <message>
        <source> and </source>
        <translation> 和 </translation>
    </message>
    <message>
        <source>Man</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>女</translation>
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
        <translation>日历 (Alt+Down)</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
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
        <translation>一周的第一天</translation>
    </message>
    <message>
        <source>A date from 2002-01-01 to 2061-12-31, typed as 2003-12-06 or %1; Alt+Down opens the calendar</source>
        <translation>2002-01-01 至 2061-12-31 之间的日期，输入格式如 2003-12-06 或 %1；Alt+Down 打开日历</translation>
    </message>
    <message>
        <source>Previous %1</source>
        <translation>上一%1</translation>
    </message>
    <message>
        <source>Next %1</source>
        <translation>下一%1</translation>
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
        <translation>同 %1</translation>
    </message>
    <message>
        <source>H %1, S %2; T %3 (%4)</source>
        <translation>本 %1，泻 %2；补 %3（%4）</translation>
    </message>
    <message>
        <source> (Enter or double click shows it on the photograph)</source>
        <translation>（按 Enter 或双击在照片上显示）</translation>
    </message>
    <message>
        <source>: horary and sedation points of this period&apos;s organ and the tonification point of the organ before; points on the body, not on the finger photographs</source>
        <translation>：本时段脏腑的本穴与泻穴，以及前一脏腑的补穴；均为身体上的穴位，不在手指照片上</translation>
    </message>
    <message>
        <source>: the day&apos;s Zi period, active at both ends of this date with the same point</source>
        <translation>：当日的子时，在本日期的首尾两端开穴，穴位相同</translation>
    </message>
    <message>
        <source>; current period</source>
        <translation>；当前时辰</translation>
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
        <translation>经典穴位（身体上）</translation>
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
        <translation>经典穴位(&amp;L)</translation>
    </message>
    <message>
        <source>The organ clock&apos;s horary, sedation and tonification points of each period: points on the body, not on the finger photographs</source>
        <translation>子午流注钟各时辰的本穴、泻穴与补穴：均为身体上的穴位，不在手指照片上</translation>
    </message>
    <message>
        <source>Organ clock</source>
        <translation>子午流注钟</translation>
    </message>
    <message>
        <source>Click a period, or use Left and Right, to select it in the table</source>
        <translation>单击一个时辰，或用左右方向键，在表中选中它</translation>
    </message>
    <message>
        <source>Periods of the day</source>
        <translation>当日时辰</translation>
    </message>
    <message>
        <source>The day&apos;s clock intervals from 00:00 to 23:59; Enter on a Woman or Man cell shows the point on its photograph</source>
        <translation>当日 00:00 至 23:59 的时钟区间；在“女”或“男”单元格上按 Enter 可在照片上显示该穴位</translation>
    </message>
    <message>
        <source>Switch of the clocks</source>
        <translation>时钟调整</translation>
    </message>
</context>
<context>
    <name>kelvaro::DesktopNotifier</name>
    <message>
        <source>Reminders cannot be shown: there is no session bus.</source>
        <translation>无法显示提醒：没有会话总线。</translation>
    </message>
    <message>
        <source>Reminders cannot be shown: no desktop notification service runs.</source>
        <translation>无法显示提醒：没有运行桌面通知服务。</translation>
    </message>
    <message>
        <source>Show the point</source>
        <translation>显示穴位</translation>
    </message>
    <message>
        <source>the notification service did not answer</source>
        <translation>通知服务未响应</translation>
    </message>
    <message>
        <source>no desktop notification service runs</source>
        <translation>没有运行桌面通知服务</translation>
    </message>
    <message>
        <source>the notification service refused it: %1</source>
        <translation>通知服务拒绝了它：%1</translation>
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
        <translation>六十个穴位之一；输入穴位标签或经络名进行筛选</translation>
    </message>
    <message>
        <source>Woman and man</source>
        <translation>女和男</translation>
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
        <translation>列出谁的手与面</translation>
    </message>
    <message>
        <source>First date</source>
        <translation>起始日期</translation>
    </message>
    <message>
        <source>The first date searched; Alt+Down opens the calendar</source>
        <translation>搜索的起始日期；Alt+Down 打开日历</translation>
    </message>
    <message>
        <source>Number of days</source>
        <translation>天数</translation>
    </message>
    <message>
        <source>How many days to search; the search ends at 2061-12-31</source>
        <translation>搜索的天数；搜索止于 2061-12-31</translation>
    </message>
    <message>
        <source>days</source>
        <translation>天</translation>
    </message>
    <message>
        <source>Only in &amp;working hours</source>
        <translation>仅限工作时间(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Hours…</source>
        <translation>时间(&amp;H)…</translation>
    </message>
    <message>
        <source>at least </source>
        <translation>至少 </translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> 分钟</translation>
    </message>
    <message>
        <source>any length</source>
        <translation>任意长度</translation>
    </message>
    <message>
        <source>Least length</source>
        <translation>最短长度</translation>
    </message>
    <message>
        <source>Parts shorter than this are left out</source>
        <translation>短于此长度的部分不列出</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>搜索结果</translation>
    </message>
    <message>
        <source>Periods in which the point is active</source>
        <translation>该穴位开穴的时辰</translation>
    </message>
    <message>
        <source>Enter on a row shows that period in the Day view</source>
        <translation>在某行上按 Enter 可在“日”视图中显示该时辰</translation>
    </message>
    <message>
        <source>&amp;Point:</source>
        <translation>穴位(&amp;P)：</translation>
    </message>
    <message>
        <source>Pe&amp;rson:</source>
        <translation>人员(&amp;R)：</translation>
    </message>
    <message>
        <source>Fr&amp;om:</source>
        <translation>起始(&amp;O)：</translation>
    </message>
    <message>
        <source>; the list keeps %1 days.</source>
        <translation>；列表保持 %1 天。</translation>
    </message>
    <message>
        <source>Add a &amp;reminder for this point</source>
        <translation>为此穴位添加提醒(&amp;R)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of days: type 1 to %2</source>
        <translation>“%1”不是天数：请输入 1 至 %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; days is out of range: from %2 the search can take 1 to %3 days, up to 2061-12-31</source>
        <translation>“%1”天超出范围：从 %2 起可搜索 1 至 %3 天，最晚至 2061-12-31</translation>
    </message>
    <message>
        <source>Type or choose one of the sixty points, such as F3.</source>
        <translation>请输入或选择六十个穴位之一，例如 F3。</translation>
    </message>
    <message>
        <source>Searching for %1…</source>
        <translation>正在搜索 %1…</translation>
    </message>
    <message>
        <source>%1 is active in %2 intervals from %3 to %4.</source>
        <translation>%1 在 %3 至 %4 期间有 %2 个开穴区间。</translation>
    </message>
    <message>
        <source>Only in working hours</source>
        <translation>仅限工作时间</translation>
    </message>
    <message>
        <source>Only the part of each period inside the hours %1</source>
        <translation>仅列出各时辰在时间 %1 内的部分</translation>
    </message>
    <message numerus="yes">
        <source>%1 next opens in working hours on %2 %3, %4 (%n minutes; its period is %5)</source>
        <translation>
            <numerusform>%1 下次在工作时间内开穴：%2 %3，%4（%n 分钟；所属时辰为 %5）</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 does not open in working hours from %2 to %3.</source>
        <translation>%1 在 %2 至 %3 的工作时间内不开穴。</translation>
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
        <translation>当前时辰</translation>
    </message>
    <message>
        <source>Next period</source>
        <translation>下一时辰</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Now: no period (the date lies outside 2002-2061)</source>
        <translation>现在：无时辰（日期超出 2002-2061）</translation>
    </message>
    <message>
        <source>Now %1, %2: %3</source>
        <translation>现在 %1，%2：%3</translation>
    </message>
    <message>
        <source>until %1 (%2 left)</source>
        <translation>至 %1（剩余 %2）</translation>
    </message>
    <message>
        <source>; then the range of dates ends</source>
        <translation>；之后日期范围结束</translation>
    </message>
    <message>
        <source>%1; next %2: %3</source>
        <translation>%1；下一个 %2：%3</translation>
    </message>
    <message>
        <source>Reminders not shown</source>
        <translation>未显示的提醒</translation>
    </message>
    <message>
        <source>Not shown on the desktop: %1.</source>
        <translation>未在桌面上显示：%1。</translation>
    </message>
</context>
<context>
    <name>kelvaro::OrganClock</name>
    <message>
        <source>H %1  S %2</source>
        <translation>本 %1  泻 %2</translation>
    </message>
    <message>
        <source>T %1</source>
        <translation>补 %1</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>日 %1</translation>
    </message>
    <message>
        <source>ring: on the body</source>
        <translation>内环：身体上</translation>
    </message>
    <message>
        <source>Organ clock</source>
        <translation>子午流注钟</translation>
    </message>
    <message>
        <source>No date shown.</source>
        <translation>未显示日期。</translation>
    </message>
    <message>
        <source>man</source>
        <translation>男</translation>
    </message>
    <message>
        <source>woman</source>
        <translation>女</translation>
    </message>
    <message>
        <source>%1, hour code %2, %3 meridian, %4: %5</source>
        <translation>%1，时辰代码 %2，%3经，%4：%5</translation>
    </message>
    <message>
        <source>classical points on the body: horary %1, sedation %2, tonification of %3 %4</source>
        <translation>身体上的经典穴位：本穴 %1，泻穴 %2，%3的补穴 %4</translation>
    </message>
    <message>
        <source>%1, %2, day code %3.</source>
        <translation>%1，%2，日代码 %3。</translation>
    </message>
    <message>
        <source>Time %1.</source>
        <translation>时间 %1。</translation>
    </message>
    <message>
        <source>Current period: %1.</source>
        <translation>当前时辰：%1。</translation>
    </message>
    <message>
        <source>Selected period: %1.</source>
        <translation>选中时辰：%1。</translation>
    </message>
    <message>
        <source>LU</source>
        <translation>肺</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>脾</translation>
    </message>
    <message>
        <source>HT</source>
        <translation>心</translation>
    </message>
    <message>
        <source>KI</source>
        <translation>肾</translation>
    </message>
    <message>
        <source>LR</source>
        <translation>肝</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>包</translation>
    </message>
    <message>
        <source>LI</source>
        <translation>大</translation>
    </message>
    <message>
        <source>ST</source>
        <translation>胃</translation>
    </message>
    <message>
        <source>SI</source>
        <translation>小</translation>
    </message>
    <message>
        <source>BL</source>
        <translation>膀</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>胆</translation>
    </message>
    <message>
        <source>TE</source>
        <translation>焦</translation>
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
        <translation>患者</translation>
    </message>
    <message>
        <source>no patient</source>
        <translation>无患者</translation>
    </message>
    <message>
        <source>For</source>
        <translation>患者</translation>
    </message>
    <message>
        <source>Whom the plan is for: a name or a file number, printed and exported with the plan</source>
        <translation>此计划的对象：姓名或病历号，随计划打印和导出</translation>
    </message>
    <message>
        <source>For:</source>
        <translation>患者：</translation>
    </message>
    <message>
        <source>&amp;Keep in my list</source>
        <translation>保存到我的列表(&amp;K)</translation>
    </message>
    <message>
        <source>Store the patient and the person in your patient list</source>
        <translation>将患者及所选的女/男保存到患者列表中</translation>
    </message>
    <message>
        <source>&amp;Remove from my list</source>
        <translation>从我的列表中删除(&amp;R)</translation>
    </message>
    <message>
        <source>Take the patient out of your patient list</source>
        <translation>将该患者从患者列表中删除</translation>
    </message>
    <message>
        <source>&amp;Forget all…</source>
        <translation>全部清除(&amp;F)…</translation>
    </message>
    <message>
        <source>Remove your patient list</source>
        <translation>删除患者列表</translation>
    </message>
    <message>
        <source>…</source>
        <translation>…</translation>
    </message>
    <message>
        <source>Patient list</source>
        <translation>患者列表</translation>
    </message>
    <message>
        <source>Keep or remove patients in your list</source>
        <translation>在列表中保存或删除患者</translation>
    </message>
    <message>
        <source>Your patient list %1 was not read and is left as it is: %2</source>
        <translation>未能读取患者列表 %1，保持原样：%2</translation>
    </message>
    <message>
        <source>Not taken as a patient&apos;s name: %1</source>
        <translation>不能作为患者姓名：%1</translation>
    </message>
    <message>
        <source>Type a patient&apos;s name or file number first.</source>
        <translation>请先输入患者姓名或病历号。</translation>
    </message>
    <message>
        <source>Your patient list holds %1 patients, as many as it can; remove one first.</source>
        <translation>患者列表已有 %1 位患者，已达上限；请先删除一位。</translation>
    </message>
    <message>
        <source>%1 is kept in your patient list.</source>
        <translation>%1 已保存到患者列表。</translation>
    </message>
    <message>
        <source>Choose a patient of your list first.</source>
        <translation>请先从列表中选择一位患者。</translation>
    </message>
    <message>
        <source>%1 is no longer in your patient list.</source>
        <translation>%1 已从患者列表中删除。</translation>
    </message>
    <message numerus="yes">
        <source>Forget all %n patients of your list? The list file is removed.</source>
        <translation>
            <numerusform>清除列表中全部 %n 位患者？列表文件将被删除。</numerusform>
        </translation>
    </message>
    <message>
        <source>Forget all the same? The list file is removed.</source>
        <translation>仍然全部清除？列表文件将被删除。</translation>
    </message>
    <message>
        <source>The patient list %1 could not be removed: %2</source>
        <translation>无法删除患者列表 %1：%2</translation>
    </message>
    <message>
        <source>Your patient list is forgotten.</source>
        <translation>患者列表已清除。</translation>
    </message>
    <message>
        <source>Store a new list in its place? The patients of the old file are lost.</source>
        <translation>在原处保存新列表？旧文件中的患者将丢失。</translation>
    </message>
    <message>
        <source>The patient list %1 could not be written: %2</source>
        <translation>无法写入患者列表 %1：%2</translation>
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
        <translation>女(&amp;W)</translation>
    </message>
    <message>
        <source>Show the points for a woman (Alt+W)</source>
        <translation>显示女性的穴位 (Alt+W)</translation>
    </message>
    <message>
        <source>&amp;Man</source>
        <translation>男(&amp;M)</translation>
    </message>
    <message>
        <source>Show the points for a man (Alt+M)</source>
        <translation>显示男性的穴位 (Alt+M)</translation>
    </message>
</context>
<context>
    <name>kelvaro::PlaceBar</name>
    <message>
        <source>No longitude given: type degrees such as %1, -75 or 75 W</source>
        <translation>未给出经度：请输入度数，例如 %1、-75 或 75 W</translation>
    </message>
    <message>
        <source>%1 is not a longitude: type degrees such as %2, -75 or 75 W</source>
        <translation>%1 不是经度：请输入度数，例如 %2、-75 或 75 W</translation>
    </message>
    <message>
        <source>%1 is outside the longitudes -180 to 180 degrees</source>
        <translation>%1 超出经度范围 -180 至 180 度</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>&amp;Zone:</source>
        <translation>时区(&amp;Z)：</translation>
    </message>
    <message>
        <source>&amp;Use this place&apos;s longitude</source>
        <translation>使用此地的经度(&amp;U)</translation>
    </message>
    <message>
        <source>The longitude of the zone&apos;s principal city, from the zone table</source>
        <translation>取自时区表的该时区主要城市的经度</translation>
    </message>
    <message>
        <source>True &amp;solar time</source>
        <translation>真太阳时(&amp;S)</translation>
    </message>
    <message>
        <source>Periods by the sun at a longitude instead of by the clock; the main window keeps the clock time</source>
        <translation>时辰按某经度的太阳而非时钟计算；主窗口仍使用时钟时间</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>经度</translation>
    </message>
    <message>
        <source>Degrees of longitude, east positive, west negative (or E and W)</source>
        <translation>经度的度数，东经为正，西经为负（或用 E 和 W）</translation>
    </message>
    <message>
        <source>&amp;Longitude:</source>
        <translation>经度(&amp;L)：</translation>
    </message>
    <message>
        <source>; the periods keep %1.</source>
        <translation>；时辰仍按 %1。</translation>
    </message>
    <message>
        <source>Use %1, the longitude of %2 in the zone table</source>
        <translation>使用 %1，即时区表中 %2 的经度</translation>
    </message>
    <message>
        <source>The zone table has no city for %1</source>
        <translation>时区表中没有 %1 的城市</translation>
    </message>
    <message>
        <source>The zone whose clock the periods are read in; type part of a name to filter, or a city anywhere (“Graz”, “Springfield, Illinois”), and press Enter</source>
        <translation>按其时钟计算时辰的时区；输入部分名称进行筛选，或输入世界上任一城市的英文名（“Graz”、“Springfield, Illinois”），然后按 Enter</translation>
    </message>
    <message>
        <source>Use %1, the longitude of %2</source>
        <translation>使用 %2 的经度 %1</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1：%2。</translation>
    </message>
    <message numerus="yes">
        <source>%n more places have this name; type “%1, state or country” for another.</source>
        <translation>
            <numerusform>另有 %n 个地方同名；如指其他地方，请输入“%1, 州或国家”。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvaro::PlainFileIcons</name>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 文件</translation>
    </message>
</context>
<context>
    <name>kelvaro::PlanOutput</name>
    <message>
        <source>Export…</source>
        <translation>导出…</translation>
    </message>
    <message>
        <source>Save the shown view as a calendar file or a CSV table</source>
        <translation>将当前视图保存为日历文件或 CSV 表格</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>打印…</translation>
    </message>
    <message>
        <source>Print the shown view, with a preview</source>
        <translation>打印当前视图（带预览）</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>另存为 PDF…</translation>
    </message>
    <message>
        <source>Save the shown view as a PDF document</source>
        <translation>将当前视图保存为 PDF 文档</translation>
    </message>
    <message>
        <source>Copy clock picture</source>
        <translation>复制钟图</translation>
    </message>
    <message>
        <source>Copy a picture of the organ clock</source>
        <translation>复制子午流注钟的图片</translation>
    </message>
    <message>
        <source>Save clock picture…</source>
        <translation>保存钟图…</translation>
    </message>
    <message>
        <source>Save a picture of the organ clock as PNG or SVG</source>
        <translation>将子午流注钟的图片保存为 PNG 或 SVG</translation>
    </message>
    <message>
        <source>Pictures with the current time</source>
        <translation>图片包含当前时间</translation>
    </message>
    <message>
        <source>Print and save the clock with the hand and the current period</source>
        <translation>打印和保存的钟图带指针和当前时辰</translation>
    </message>
    <message>
        <source>Exported calendars remind before each period</source>
        <translation>导出的日历在每个时辰前提醒</translation>
    </message>
    <message>
        <source>%1 minutes before</source>
        <translation>提前 %1 分钟</translation>
    </message>
    <message>
        <source>Add reminders (%1 minutes before)</source>
        <translation>添加提醒（提前 %1 分钟）</translation>
    </message>
    <message>
        <source>iCalendar (*.ics)</source>
        <translation>iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV 表格 (*.csv)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>另存为 PDF</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF 文档 (*.pdf)</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 图像 (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG 图形 (*.svg)</translation>
    </message>
    <message>
        <source>Save clock picture</source>
        <translation>保存钟图</translation>
    </message>
    <message>
        <source>%1 x %1 pixels</source>
        <translation>%1 x %1 像素</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>图片尺寸</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>尺寸(&amp;S)：</translation>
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
        <translation>计划器</translation>
    </message>
    <message>
        <source>The day&apos;s periods, the week&apos;s points and when a point opens</source>
        <translation>当日的时辰、本周的穴位以及穴位何时开穴</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>日(&amp;D)</translation>
    </message>
    <message>
        <source>W&amp;eek</source>
        <translation>周(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>查找(&amp;F)</translation>
    </message>
    <message>
        <source>A day&apos;s periods (Alt+D)</source>
        <translation>一日的时辰 (Alt+D)</translation>
    </message>
    <message>
        <source>A week&apos;s points (Alt+E)</source>
        <translation>一周的穴位 (Alt+E)</translation>
    </message>
    <message>
        <source>When a point opens (Alt+F)</source>
        <translation>穴位何时开穴 (Alt+F)</translation>
    </message>
    <message>
        <source>Reminder &amp;time</source>
        <translation>提醒时间(&amp;T)</translation>
    </message>
    <message>
        <source>Reminders…</source>
        <translation>提醒…</translation>
    </message>
    <message>
        <source>Points to be reminded of before they open</source>
        <translation>开穴前需要提醒的穴位</translation>
    </message>
    <message>
        <source>Time of the periods</source>
        <translation>时辰的计时依据</translation>
    </message>
    <message>
        <source>Reminder kept: %1.</source>
        <translation>已保存提醒：%1。</translation>
    </message>
    <message>
        <source> Zone: %1.</source>
        <translation> 时区：%1。</translation>
    </message>
    <message>
        <source>Periods by the clock of %1.</source>
        <translation>时辰按 %1 的时钟计算。</translation>
    </message>
    <message>
        <source>Periods by the clock (local time).</source>
        <translation>时辰按时钟（本地时间）计算。</translation>
    </message>
    <message>
        <source>Settings cannot be saved, so changes (the reminders too) will be lost when Kelvaro ends: %1.</source>
        <translation>无法保存设置，Kelvaro 退出时更改（包括提醒）将丢失：%1。</translation>
    </message>
    <message>
        <source>&amp;Start with the desktop</source>
        <translation>随桌面启动(&amp;S)</translation>
    </message>
    <message>
        <source>At login, Kelvaro starts in the tray with its reminders (kelvaro --tray)</source>
        <translation>登录时 Kelvaro 在托盘中启动并提供提醒 (kelvaro --tray)</translation>
    </message>
    <message>
        <source>Starting with the desktop could not be changed: %1.</source>
        <translation>无法更改随桌面启动设置：%1。</translation>
    </message>
</context>
<context>
    <name>kelvaro::PointChooser</name>
    <message>
        <source>Point, such as F3</source>
        <translation>穴位，例如 F3</translation>
    </message>
</context>
<context>
    <name>kelvaro::ReminderService</name>
    <message>
        <source>A reminder was not shown on the desktop (%1): %2. %3</source>
        <translation>一条提醒未能在桌面上显示（%1）：%2。%3</translation>
    </message>
    <message>
        <source>%1 opens at %2</source>
        <translation>%1 于 %2 开穴</translation>
    </message>
    <message>
        <source>%1 opened at %2</source>
        <translation>%1 已于 %2 开穴</translation>
    </message>
</context>
<context>
    <name>kelvaro::ReminderTray</name>
    <message>
        <source>Show the &amp;woman&apos;s point</source>
        <translation>显示女性的穴位(&amp;W)</translation>
    </message>
    <message>
        <source>Show the &amp;man&apos;s point</source>
        <translation>显示男性的穴位(&amp;M)</translation>
    </message>
    <message>
        <source>Open the &amp;Planner</source>
        <translation>打开计划器(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Reminders…</source>
        <translation>提醒(&amp;R)…</translation>
    </message>
    <message>
        <source>Show the main &amp;window</source>
        <translation>显示主窗口(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>Now %1, %2</source>
        <translation>现在 %1，%2</translation>
    </message>
    <message>
        <source>Woman: %1</source>
        <translation>女：%1</translation>
    </message>
    <message>
        <source>Man: %1</source>
        <translation>男：%1</translation>
    </message>
    <message>
        <source>Until %1 (%2 left)</source>
        <translation>至 %1（剩余 %2）</translation>
    </message>
    <message>
        <source>Now: no period (the date lies outside 2002-2061)</source>
        <translation>现在：无时辰（日期超出 2002-2061）</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>至 %1</translation>
    </message>
    <message>
        <source>Not shown on the desktop: %1</source>
        <translation>未在桌面上显示：%1</translation>
    </message>
    <message>
        <source>The reminders cannot be saved, so they will be lost when Kelvaro ends: %1.</source>
        <translation>无法保存提醒，Kelvaro 退出时提醒将丢失：%1。</translation>
    </message>
</context>
<context>
    <name>kelvaro::StartOptions</name>
    <message>
        <source>this zone</source>
        <translation>本时区</translation>
    </message>
    <message>
        <source>--now: %1 does not occur in %2 (the clocks skip it)</source>
        <translation>--now：%1 在 %2 中不存在（时钟跳过了该时刻）</translation>
    </message>
    <message>
        <source>--now: %1 does not occur in %2 (its offsets at that reading are %3 and %4)</source>
        <translation>--now：%1 在 %2 中不存在（该时刻的 UTC 偏移为 %3 和 %4）</translation>
    </message>
    <message>
        <source>--now: %1 does not occur in %2 (its offset at that reading is %3)</source>
        <translation>--now：%1 在 %2 中不存在（该时刻的 UTC 偏移为 %3）</translation>
    </message>
    <message>
        <source>--now needs a date and time such as &quot;2003-12-06 14:05&quot; or &quot;2010-10-31 02:30+01:00&quot;</source>
        <translation>--now 需要日期和时间，例如 &quot;2003-12-06 14:05&quot; 或 &quot;2010-10-31 02:30+01:00&quot;</translation>
    </message>
    <message>
        <source>--now is given twice</source>
        <translation>--now 给出了两次</translation>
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
        <translation>用法：kelvaro [--planner | --tray] [--now &quot;YYYY-MM-DD HH:MM[+HH:MM]&quot;]

生物节律针灸计算器：给出某一时刻的周期代码和开穴，并提供计划器：
一日的时辰、一周的穴位以及穴位何时开穴。

选项：
  --planner       单独打开计划器；计划器关闭时程序结束
  --tray          像登录时那样在桌面托盘中启动并提供提醒：主窗口从托盘菜单中
                  打开，只有该菜单中的“退出”才结束程序；没有托盘时打开主窗口
  --now &quot;YYYY-MM-DD HH:MM[+HH:MM]&quot;
                  使用一个从该时刻开始、此后继续走动的时钟运行：主窗口的空
                  输入框以及计划器的今天和当前时辰都以它为准；该时刻为本地
                  时区（TZ）中的读数，时钟拨慢时取其第一次出现，或取偏移
                  （如 +01:00）所指的那一次；时区跳过的读数将被拒绝
  --help, -h      显示本说明
  --version, -V   显示版本

在主窗口中，按 F2 或使用上下文菜单打开计划器。

其他参数会在标准错误中列出并被忽略。

退出状态：程序被关闭时为 0；无法启动时（没有显示器，或无法创建窗口）
为 1；无法读取 --now 时为 2。
</translation>
    </message>
    <message>
        <source>kelvaro: %1
Try &apos;kelvaro --help&apos;.
</source>
        <translation>kelvaro: %1
请尝试 &apos;kelvaro --help&apos;。
</translation>
    </message>
    <message>
        <source>kelvaro: &apos;%1&apos; ignored; see kelvaro --help
</source>
        <translation>kelvaro: 已忽略 &apos;%1&apos;；参见 kelvaro --help
</translation>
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
        <translation>照片</translation>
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
        <translation>年行</translation>
    </message>
    <message>
        <source>Month line</source>
        <translation>月行</translation>
    </message>
    <message>
        <source>Day line</source>
        <translation>日行</translation>
    </message>
    <message>
        <source>Time line</source>
        <translation>时间行</translation>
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
        <translation>关于面板</translation>
    </message>
    <message>
        <source>About text</source>
        <translation>关于文本</translation>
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
        <translation>穴位图</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Marker X</source>
        <translation>标记 X</translation>
    </message>
    <message>
        <source>Marker Y</source>
        <translation>标记 Y</translation>
    </message>
    <message>
        <source>Marker flag</source>
        <translation>标记标志</translation>
    </message>
</context>
<context>
    <name>kelvaro::WatchDialog</name>
    <message>
        <source>Reminders</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Meridian: %1</source>
        <translation>经络：%1</translation>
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
        <translation>两者</translation>
    </message>
    <message>
        <source> min before</source>
        <translation> 分钟前</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>删除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Point:</source>
        <translation>穴位(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;For:</source>
        <translation>对象(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>时间(&amp;T)：</translation>
    </message>
    <message>
        <source>A desktop notification before each point opens, while Kelvaro runs.</source>
        <translation>Kelvaro 运行时，在每个穴位开穴前发出桌面通知。</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1 (%2, %3, either hand)</source>
        <translation>%1（%2，%3，左右手均可）</translation>
    </message>
    <message>
        <source>A point such as F3, or a meridian</source>
        <translation>穴位（例如 F3）或经络</translation>
    </message>
    <message>
        <source>No point or meridian is called &quot;%1&quot;.</source>
        <translation>没有名为“%1”的穴位或经络。</translation>
    </message>
</context>
<context>
    <name>kelvaro::WeekGridModel</name>
    <message>
        <source>%1, %2: %3, meridian %4</source>
        <translation>%1，%2：%3，经络 %4</translation>
    </message>
    <message>
        <source>; current period</source>
        <translation>；当前时辰</translation>
    </message>
    <message>
        <source> (today)</source>
        <translation>（今天）</translation>
    </message>
    <message>
        <source>Now: </source>
        <translation>现在：</translation>
    </message>
</context>
<context>
    <name>kelvaro::WeekView</name>
    <message>
        <source>Points of the week</source>
        <translation>本周穴位</translation>
    </message>
    <message>
        <source>Rows are the twelve periods in clock order, columns the seven days; Enter on a cell shows that day</source>
        <translation>行是按时钟顺序排列的十二时辰，列是七天；在单元格上按 Enter 显示该日</translation>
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
        <translation>从时钟到穴位的步骤</translation>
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
        <translation>工作时间</translation>
    </message>
    <message>
        <source>&amp;Monday:</source>
        <translation>星期一(&amp;M)：</translation>
    </message>
    <message>
        <source>&amp;Tuesday:</source>
        <translation>星期二(&amp;T)：</translation>
    </message>
    <message>
        <source>&amp;Wednesday:</source>
        <translation>星期三(&amp;W)：</translation>
    </message>
    <message>
        <source>T&amp;hursday:</source>
        <translation>星期四(&amp;H)：</translation>
    </message>
    <message>
        <source>&amp;Friday:</source>
        <translation>星期五(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;Saturday:</source>
        <translation>星期六(&amp;S)：</translation>
    </message>
    <message>
        <source>S&amp;unday:</source>
        <translation>星期日(&amp;U)：</translation>
    </message>
    <message>
        <source>closed; or such as 09:00-12:30, 14:00-18:00</source>
        <translation>休息；或如 09:00-12:30, 14:00-18:00</translation>
    </message>
    <message>
        <source>Ranges of clock time separated by commas; 24:00 ends the day</source>
        <translation>以逗号分隔的时钟时间范围；24:00 表示一天结束</translation>
    </message>
    <message>
        <source>The hours are read by the clock of the plan&apos;s zone.</source>
        <translation>工作时间按计划所在时区的时钟计算。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ends before it starts</source>
        <translation>“%1”的结束早于开始</translation>
    </message>
    <message>
        <source>&apos;%1&apos; overlap</source>
        <translation>“%1”相互重叠</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a range of clock time such as 09:00-12:30</source>
        <translation>“%1”不是时钟时间范围（例如 09:00-12:30）</translation>
    </message>
    <message>
        <source>Give the hours of at least one day.</source>
        <translation>请至少填写一天的工作时间。</translation>
    </message>
</context>
<context>
    <name>kelvaro::ZoneChooser</name>
    <message>
        <source>“%1” fits %2 zones (%3…); type more of the name.</source>
        <translation>“%1”匹配 %2 个时区（%3…）；请输入更多名称。</translation>
    </message>
    <message>
        <source>The system&apos;s zone data cannot read %1; the periods keep %2.</source>
        <translation>系统的时区数据无法读取 %1；时辰仍按 %2。</translation>
    </message>
    <message>
        <source>No zone or city is called “%1”; the periods keep %2.</source>
        <translation>没有名为“%1”的时区或城市；时辰仍按 %2。</translation>
    </message>
</context>
</TS>
