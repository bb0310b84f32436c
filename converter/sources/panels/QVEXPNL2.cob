      ******************************************************************
      *                                                                *
      *  DO NOT EDIT!  : Created by GUI Quorvel panel editor.          *
      *                                                                *
      *  DO NOT EDIT!  : Use the GUI Quorvel panel editor to           *
      *                : maintain this file.  NEVER use a text         *
      *                : editor to modify it!!!                        *
      *                                                                *
      *                : This file is your panel source code.          *
      *                : Store it in a safe place with the             *
      *                : rest of your application source code.         *
      *                : If lost, there is no means of recovery.       *
      *                                                                *
      ******************************************************************
      *:-            Panel Name: QVEXPNL2    Generated: 28/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 717            *
      *:-            RuntimeRev: 9           Fields...: 3              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  QVEXPNL2-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  QVEXPNL2-1-HEADER.
             10  QVEXPNL2-CURRENT-PANELSET.
               15  QVEXPNL2-PANEL-NAME        PIC X(8) VALUE 'QVEXPNL2'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  QVEXPNL2-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  QVEXPNL2-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  QVEXPNL2-EVENT-AUTO-RETURN            VALUE 0.
               88  QVEXPNL2-EVENT-INACTIVATED            VALUE 8901.
               88  QVEXPNL2-EVENT-ACTIVATED              VALUE 8900.
               88  QVEXPNL2-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  QVEXPNL2-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  QVEXPNL2-ABORT                        VALUE 1.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  QVEXPNL2-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  QVEXPNL2-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  QVEXPNL2-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  QVEXPNL2-DO-CLOSE                     VALUE 2.
               88  QVEXPNL2-DO-MINIMIZE                  VALUE 3.
               88  QVEXPNL2-DO-MAXIMIZE                  VALUE 4.
               88  QVEXPNL2-DO-RESTORE                   VALUE 5.
               88  QVEXPNL2-DO-ACTIVATE                  VALUE 6.
               88  QVEXPNL2-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  QVEXPNL2-ACTIVATED-PANELSET.
               15  QVEXPNL2-ACTIVATED-PANEL-NAME   PIC X(8).
               15  QVEXPNL2-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  QVEXPNL2-HWND               PIC X(4) VALUE LOW-VALUES.
             10  QVEXPNL2-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 3.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  QVEXPNL2-ACTIVE-FIELD-DATA.
               15  QVEXPNL2-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  QVEXPNL2-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  QVEXPNL2-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  QVEXPNL2-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  QVEXPNL2-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  QVEXPNL2-MESSAGE-BAR-BEEP             VALUE 1.
               88  QVEXPNL2-MESSAGE-BEEP-RED             VALUE 41.
               88  QVEXPNL2-MESSAGE-BEEP-GREEN           VALUE 42.
               88  QVEXPNL2-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  QVEXPNL2-MESSAGE-BAR-SILENT           VALUE 2.
               88  QVEXPNL2-MESSAGE-SILENT-RED           VALUE 51.
               88  QVEXPNL2-MESSAGE-SILENT-GREEN         VALUE 52.
               88  QVEXPNL2-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  QVEXPNL2-MESSAGE-BAR-PERSIST          VALUE 3.
               88  QVEXPNL2-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  QVEXPNL2-SIZE-POSITION.
      *                         : In Pixels
               15  QVEXPNL2-X-POSITION       PIC S9(9) COMP-5 VALUE  16.
               15  QVEXPNL2-Y-POSITION       PIC S9(9) COMP-5 VALUE  12.
      *                         : In Dialog Box Units
               15  QVEXPNL2-WIDTH            PIC S9(9) COMP-5 VALUE 192.
               15  QVEXPNL2-HEIGHT           PIC S9(9) COMP-5 VALUE 122.

           05  QVEXPNL2-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  QVEXPNL2-ATTRIBUTE-TABLE PIC X(15) VALUE LOW-VALUES.

      *                         : Use these attributes to set and
      *                         : get the status of fields.
      *                         : Values are as follows:
      *                         : fieldname-P   (process)
      *                         :    A Indicates the active field
      *                         :    C SET the active field
      *                         :    E Marks field in error.
      *                         :    H Field caused hot-exit.
      *                         :    F Field caused hot-entry.
      *                         :    I SET the active field
      *                         :      and sets insert point to
      *                         :      QVEXPNL2-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES QVEXPNL2-ATTRIBUTE-TABLE.
               15  CONVERT-PROGRAM-A.
                 20  CONVERT-PROGRAM-P                PIC X.
                 20  CONVERT-PROGRAM-C                PIC S9(4) COMP-5.
                 20  CONVERT-PROGRAM-O                PIC X.
                 20  CONVERT-PROGRAM-M                PIC X.
               15  CONVERT-FILES-PERCENT-A.
                 20  CONVERT-FILES-PERCENT-P          PIC X.
                 20  CONVERT-FILES-PERCENT-C          PIC S9(4) COMP-5.
                 20  CONVERT-FILES-PERCENT-O          PIC X.
                 20  CONVERT-FILES-PERCENT-M          PIC X.
               15  CONVERT-LINES-PERCENT-A.
                 20  CONVERT-LINES-PERCENT-P          PIC X.
                 20  CONVERT-LINES-PERCENT-C          PIC S9(4) COMP-5.
                 20  CONVERT-LINES-PERCENT-O          PIC X.
                 20  CONVERT-LINES-PERCENT-M          PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES QVEXPNL2-ATTRIBUTE-TABLE.
               15  QVEXPNL2-ATTRIBUTE-BLOCK
                                       OCCURS 3 INDEXED QVEXPNL2-IDX.
                 20  QVEXPNL2-FIELD-PAINT             PIC X.
                 20  QVEXPNL2-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  QVEXPNL2-FIELD-OPTION            PIC X.
                 20  QVEXPNL2-FIELD-MISC              PIC X.
      *
      *                         :---------------------------------------
      *                         : Text Strings:
      *                         :  These strings are multi-lingual
      *                         :  text for the various parts of your
      *                         :  panel.  Values may be changed at
      *                         :  run time. Layout and size may not.
      *                         :
      *                         :  References to these fields must
      *                         :  be qualified if more than one
      *                         :  language is supported.  Example:
      *                                MOVE 'Oui' TO H--YESNO OF
      *                                              PANEL-FRENCH.
      *                         :---------------------------------------
             10  QVEXPNL2-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(26) VALUE
              'Conversion Progress Report'.
               15  M--ABORT                          PIC X(5) VALUE
              'Abort'.
               15  C--CTL-0001                       PIC X(19) VALUE
              'CONVERSION PROGRESS'.
               15  C--CTL-0002                       PIC X(20) VALUE
              'Currently Working on'.
               15  C--CTL-0004                       PIC X(15) VALUE
              'Files Processed'.
               15  C--CTL-0006                       PIC X(15) VALUE
              'Lines Processed'.
               15  C--CTL-0008                       PIC X(5) VALUE
              'Abort'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  QVEXPNL2-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  QVEXPNL2-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  QVEXPNL2-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  QVEXPNL2-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  QVEXPNL2-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  QVEXPNL2-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  QVEXPNL2-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF4A0300008601000002002C010000010000001A000000852601' &
            X'0000BD0381AE0381AE27C23201000032010000380100003E010000' &
            X'6E01000080010000800100008001000086010000860100004203'.
           05  FILLER                                PIC X(80) VALUE
            X'0000420300002E03000042030000420300004803000048032E8501' &
            X'0000061A038101038308000303810107810E03810E0983C800C003' &
            X'817A17830100012D810103831A001B0383050020038313003303'.
           05  FILLER                                PIC X(80) VALUE
            X'811407814703810F07815603810F07816503810519810711810903' &
            X'81030381AE0381110384010001500F810711810B03811603814403' &
            X'810D0384020001500F8101078101038314000103815303811403'.
           05  FILLER                                PIC X(80) VALUE
            X'816203810F0384880880500D8341000711810903812A0381600381' &
            X'08058201500F811707811503830300020381090381340381AC0381' &
            X'090384010081500D834100071181090381420381600381080582'.
           05  FILLER                                PIC X(70) VALUE
            X'01500F8117078118038303000303810903814C0381AC0381090384' &
            X'010081500D834100080F8301008F03815C03812703810F05820150' &
            X'0F8338310111852C0100000783000000'.

      *                          : Unused but still required in call.  *
       01  QVEXPNL2-3.
           05  FILLER                         PIC X.


       01  QVEXPNL2-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  CONVERT-PROGRAM                PIC X(20) VALUE SPACE.
           05  CONVERT-FILES-PERCENT          PIC 9(3) VALUE ZERO.
           05  CONVERT-LINES-PERCENT          PIC 9(3) VALUE ZERO.
      *
