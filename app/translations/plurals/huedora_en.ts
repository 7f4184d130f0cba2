<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>huedora::TColor_Scan</name>
    <message numerus="yes">
        <source>%n colours found, but not as a scheme or one colour. Copy one of them.</source>
        <translation>
            <numerusform>%n colour found, but not as a scheme or one colour. Copy it on its own.</numerusform>
            <numerusform>%n colours found, but not as a scheme or one colour. Copy one of them.</numerusform>
        </translation>
    </message>
</context>
</TS>
