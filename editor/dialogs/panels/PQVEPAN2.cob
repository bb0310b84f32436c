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
      *:-            Panel Name: PQVEPAN2    Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 2208           *
      *:-            RuntimeRev: 9           Fields...: 15             *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVEPAN2-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVEPAN2-1-HEADER.
             10  PQVEPAN2-CURRENT-PANELSET.
               15  PQVEPAN2-PANEL-NAME        PIC X(8) VALUE 'PQVEPAN2'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVEPAN2-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVEPAN2-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVEPAN2-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVEPAN2-EVENT-INACTIVATED            VALUE 8901.
               88  PQVEPAN2-EVENT-ACTIVATED              VALUE 8900.
               88  PQVEPAN2-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVEPAN2-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVEPAN2-OK                           VALUE 1.
               88  PQVEPAN2-CANCEL                       VALUE 2.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVEPAN2-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVEPAN2-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVEPAN2-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVEPAN2-DO-CLOSE                     VALUE 2.
               88  PQVEPAN2-DO-MINIMIZE                  VALUE 3.
               88  PQVEPAN2-DO-MAXIMIZE                  VALUE 4.
               88  PQVEPAN2-DO-RESTORE                   VALUE 5.
               88  PQVEPAN2-DO-ACTIVATE                  VALUE 6.
               88  PQVEPAN2-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVEPAN2-ACTIVATED-PANELSET.
               15  PQVEPAN2-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVEPAN2-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVEPAN2-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVEPAN2-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 15.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PQVEPAN2-ACTIVE-FIELD-DATA.
               15  PQVEPAN2-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PQVEPAN2-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PQVEPAN2-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVEPAN2-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVEPAN2-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVEPAN2-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVEPAN2-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVEPAN2-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVEPAN2-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVEPAN2-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVEPAN2-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVEPAN2-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVEPAN2-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVEPAN2-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVEPAN2-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVEPAN2-SIZE-POSITION.
      *                         : In Pixels
               15  PQVEPAN2-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PQVEPAN2-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PQVEPAN2-WIDTH            PIC S9(9) COMP-5 VALUE 304.
               15  PQVEPAN2-HEIGHT           PIC S9(9) COMP-5 VALUE 214.

           05  PQVEPAN2-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PQVEPAN2-ATTRIBUTE-TABLE PIC X(75) VALUE LOW-VALUES.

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
      *                         :      PQVEPAN2-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PQVEPAN2-ATTRIBUTE-TABLE.
               15  PAN2-WIDTH-A.
                 20  PAN2-WIDTH-P                     PIC X.
                 20  PAN2-WIDTH-C                     PIC S9(4) COMP-5.
                 20  PAN2-WIDTH-O                     PIC X.
                 20  PAN2-WIDTH-M                     PIC X.
               15  PAN2-NOT-USED-A.
                 20  PAN2-NOT-USED-P                  PIC X.
                 20  PAN2-NOT-USED-C                  PIC S9(4) COMP-5.
                 20  PAN2-NOT-USED-O                  PIC X.
                 20  PAN2-NOT-USED-M                  PIC X.
               15  PAN2-SPACER-A.
                 20  PAN2-SPACER-P                    PIC X.
                 20  PAN2-SPACER-C                    PIC S9(4) COMP-5.
                 20  PAN2-SPACER-O                    PIC X.
                 20  PAN2-SPACER-M                    PIC X.
               15  PAN2-PRIOR-CONTENT-A.
                 20  PAN2-PRIOR-CONTENT-P             PIC X.
                 20  PAN2-PRIOR-CONTENT-C             PIC S9(4) COMP-5.
                 20  PAN2-PRIOR-CONTENT-O             PIC X.
                 20  PAN2-PRIOR-CONTENT-M             PIC X.
               15  PAN2-ERRORS-A.
                 20  PAN2-ERRORS-P                    PIC X.
                 20  PAN2-ERRORS-C                    PIC S9(4) COMP-5.
                 20  PAN2-ERRORS-O                    PIC X.
                 20  PAN2-ERRORS-M                    PIC X.
               15  PAN2-FIELD-HELP-A.
                 20  PAN2-FIELD-HELP-P                PIC X.
                 20  PAN2-FIELD-HELP-C                PIC S9(4) COMP-5.
                 20  PAN2-FIELD-HELP-O                PIC X.
                 20  PAN2-FIELD-HELP-M                PIC X.
               15  PAN2-ERRORS-OR-HELP-A.
                 20  PAN2-ERRORS-OR-HELP-P            PIC X.
                 20  PAN2-ERRORS-OR-HELP-C            PIC S9(4) COMP-5.
                 20  PAN2-ERRORS-OR-HELP-O            PIC X.
                 20  PAN2-ERRORS-OR-HELP-M            PIC X.
               15  PAN2-DEFINITIONS-A.
                 20  PAN2-DEFINITIONS-P               PIC X.
                 20  PAN2-DEFINITIONS-C               PIC S9(4) COMP-5.
                 20  PAN2-DEFINITIONS-O               PIC X.
                 20  PAN2-DEFINITIONS-M               PIC X.
               15  PAN2-MESSAGES-A.
                 20  PAN2-MESSAGES-P                  PIC X.
                 20  PAN2-MESSAGES-C                  PIC S9(4) COMP-5.
                 20  PAN2-MESSAGES-O                  PIC X.
                 20  PAN2-MESSAGES-M                  PIC X.
               15  PAN2-ERRORS-OR-MESSAGES-A.
                 20  PAN2-ERRORS-OR-MESSAGES-P        PIC X.
                 20  PAN2-ERRORS-OR-MESSAGES-C        PIC S9(4) COMP-5.
                 20  PAN2-ERRORS-OR-MESSAGES-O        PIC X.
                 20  PAN2-ERRORS-OR-MESSAGES-M        PIC X.
               15  PAN2-LANGUAGE-A.
                 20  PAN2-LANGUAGE-P                  PIC X.
                 20  PAN2-LANGUAGE-C                  PIC S9(4) COMP-5.
                 20  PAN2-LANGUAGE-O                  PIC X.
                 20  PAN2-LANGUAGE-M                  PIC X.
               15  PAN2-SHIFT-STATES-A.
                 20  PAN2-SHIFT-STATES-P              PIC X.
                 20  PAN2-SHIFT-STATES-C              PIC S9(4) COMP-5.
                 20  PAN2-SHIFT-STATES-O              PIC X.
                 20  PAN2-SHIFT-STATES-M              PIC X.
               15  PAN2-TIME-A.
                 20  PAN2-TIME-P                      PIC X.
                 20  PAN2-TIME-C                      PIC S9(4) COMP-5.
                 20  PAN2-TIME-O                      PIC X.
                 20  PAN2-TIME-M                      PIC X.
               15  PAN2-DATE-A.
                 20  PAN2-DATE-P                      PIC X.
                 20  PAN2-DATE-C                      PIC S9(4) COMP-5.
                 20  PAN2-DATE-O                      PIC X.
                 20  PAN2-DATE-M                      PIC X.
               15  PAN2-SPECIAL-FIELD-A.
                 20  PAN2-SPECIAL-FIELD-P             PIC X.
                 20  PAN2-SPECIAL-FIELD-C             PIC S9(4) COMP-5.
                 20  PAN2-SPECIAL-FIELD-O             PIC X.
                 20  PAN2-SPECIAL-FIELD-M             PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PQVEPAN2-ATTRIBUTE-TABLE.
               15  PQVEPAN2-ATTRIBUTE-BLOCK
                                       OCCURS 15 INDEXED PQVEPAN2-IDX.
                 20  PQVEPAN2-FIELD-PAINT             PIC X.
                 20  PQVEPAN2-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PQVEPAN2-FIELD-OPTION            PIC X.
                 20  PQVEPAN2-FIELD-MISC              PIC X.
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
             10  PQVEPAN2-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(29) VALUE
              'Select Status Bar Cell Sizes.'.
               15  M--OK                             PIC X(2) VALUE
              'OK'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0001                       PIC X(19) VALUE
              'Size of status bar:'.
               15  FILLER                            PIC X(2) VALUE
              X'0D0A'.
               15  FILLER                            PIC X(29) VALUE
              'Indicate number of characters'.
               15  FILLER                            PIC X(2) VALUE
              X'0D0A'.
               15  FILLER                            PIC X(32) VALUE
              'wide this status bar cell should'.
               15  FILLER                            PIC X(2) VALUE
              X'0D0A'.
               15  FILLER                            PIC X(3) VALUE
              'be:'.
               15  C--CTL-0003                       PIC X(184) VALUE
              'Each status bar cell can be designated for a specific ' &
              'use using the list at right.  The system will manage a' &
              'll status bar cells for you.  All you need do is selec' &
              't the content desired.'.
               15  FILLER                            PIC X(4) VALUE
              X'0D0A0D0A'.
               15  FILLER                            PIC X(162) VALUE
              'To place program generated messages in the status bar ' &
              'move your message text to panel-MESSAGE-TEXT or select' &
              ' SPECIAL FIELD for multiple program addressable cells.'.
               15  C--CTL-0004                       PIC X(12) VALUE
              'Type of Cell'.
               15  C--PAN2-NOT-USED                  PIC X(13) VALUE
              'Cell Not Used'.
               15  C--PAN2-SPACER                    PIC X(12) VALUE
              'Empty Spacer'.
               15  C--PAN2-PRIOR-CONTENT             PIC X(23) VALUE
              'Prior Content Unchanged'.
               15  C--PAN2-ERRORS                    PIC X(30) VALUE
              'Error Messages generated by QV'.
               15  C--PAN2-FIELD-HELP                PIC X(10) VALUE
              'Field Help'.
               15  C--PAN2-ERRORS-OR-HELP            PIC X(20) VALUE
              'Errors or Field Help'.
               15  C--PAN2-DEFINITIONS               PIC X(22) VALUE
              'Data Field Definitions'.
               15  C--PAN2-MESSAGES                  PIC X(21) VALUE
              'Messages from Program'.
               15  C--PAN2-ERRORS-OR-MESSAGES        PIC X(26) VALUE
              'Errors or Program Messages'.
               15  C--PAN2-LANGUAGE                  PIC X(16) VALUE
              'Current Language'.
               15  C--PAN2-SHIFT-STATES              PIC X(21) VALUE
              'Keyboard Shift States'.
               15  C--PAN2-TIME                      PIC X(22) VALUE
              'Time from System Clock'.
               15  C--PAN2-DATE                      PIC X(22) VALUE
              'Date from System Clock'.
               15  C--PAN2-SPECIAL-FIELD             PIC X(24) VALUE
              'Special Field in Panel-1'.
               15  C--CTL-0019                       PIC X(2) VALUE
              'OK'.
               15  C--CTL-0020                       PIC X(6) VALUE
              'Cancel'.
               15  H--PAN2-PRIOR-CONTENT             PIC X(35) VALUE
              'Retains content from panel to panel'.
               15  H--PAN2-FIELD-HELP                PIC X(80) VALUE
              'Help Tips for current field appear in this cell rather' &
              ' than in popups like this.'.
               15  H--PAN2-ERRORS-OR-HELP            PIC X(22) VALUE
              'Errors take precidence'.
               15  H--PAN2-DEFINITIONS               PIC X(31) VALUE
              'Specifications of current field'.
               15  H--PAN2-ERRORS-OR-MESSAGES        PIC X(22) VALUE
              'Errors take precidence'.
               15  H--PAN2-SPECIAL-FIELD             PIC X(68) VALUE
              'Generates a specially named field in Panel-1 area to f' &
              'eed this cell.'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PQVEPAN2-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVEPAN2-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVEPAN2-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVEPAN2-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVEPAN2-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVEPAN2-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVEPAN2-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF770600008303000002000B0500000100000011000000850505' &
            X'0000F90381AE0381AE27C232010000380100003E0100004A010000' &
            X'C20100001C0200001C0200001C02000028020000280200007406'.
           05  FILLER                                PIC X(80) VALUE
            X'0000740600004C06000074060000750600007506000075062E8101' &
            X'03855E01000001038714000F00010002078128038128088808C800' &
            X'30010000D61781022F877506000001000103831D001E03830200'.
           05  FILLER                                PIC X(80) VALUE
            X'20038306002603815907817F03E75E01DD0100000C00E90100000D' &
            X'00F60100000C00020200001700190200001E00370200000A004102' &
            X'000014005502000016006B0200001500800200001A009A020000'.
           05  FILLER                                PIC X(80) VALUE
            X'1000AA0200001500BF0200001600D50200001600EB020000180003' &
            X'0300000200050300000613850B0300002307912E03000050007E03' &
            X'00001600940300001F0785B3030000161985C9030000440D8107'.
           05  FILLER                                PIC X(80) VALUE
            X'118108038108038182038124058201500F81010781010383030001' &
            X'03810803812E03811E03810C0384820081500E8201071181080381' &
            X'42038182038178058201500F810A1181920381040381960381B6'.
           05  FILLER                                PIC X(80) VALUE
            X'0384070001500F8104078104038301000203819803810E03818C03' &
            X'810A0384090003500D83410004078105038301000303819803811A' &
            X'03818C03810A0384090001500D83410004078106038301000403'.
           05  FILLER                                PIC X(80) VALUE
            X'819803812603818C03810A0384090001500D834100040781070383' &
            X'01000503819803813203818C03810A0384090001500D8341000407' &
            X'8108038301000603819803813E03818C03810A0384090001500D'.
           05  FILLER                                PIC X(80) VALUE
            X'83410004078109038301000703819803814A03818C03810A038409' &
            X'0001500D8341000407810A038301000803819803815603818C0381' &
            X'0A0384090001500D8341000407810B0383010009038198038162'.
           05  FILLER                                PIC X(80) VALUE
            X'03818C03810A0384090001500D8341000407810C038301000A0381' &
            X'9803816E03818C03810A0384090001500D8341000407810D038301' &
            X'000B03819803817A03818C03810A0384090001500D8341000407'.
           05  FILLER                                PIC X(80) VALUE
            X'810E038301000C03819803818603818C03810A0384090001500D83' &
            X'41000407810F038301000D03819803819203818C03810A03840900' &
            X'01500D83410004078110038301000E03819803819E03818C0381'.
           05  FILLER                                PIC X(80) VALUE
            X'0A0384090001500D83410004078111038301000F0381980381AA03' &
            X'818C03810A0384090001500D834100080F830100B00381C0038138' &
            X'03810E0384010001500F81080F830200F00381C003813803810E'.
           05  FILLER                                PIC X(19) VALUE
            X'058201500F8338310111833831021183200000'.

      *                          : Unused but still required in call.  *
       01  PQVEPAN2-3.
           05  FILLER                         PIC X.


       01  PQVEPAN2-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  PAN2-WIDTH                     PIC 9(3) VALUE ZERO.

           05  PAN2-NOT-USED                  PIC 9 VALUE 0.
               88 PAN2-NOT-USED-ON  VALUE 1.
               88 PAN2-NOT-USED-OFF VALUE 0.

           05  PAN2-SPACER                    PIC 9 VALUE 0.
               88 PAN2-SPACER-ON  VALUE 1.
               88 PAN2-SPACER-OFF VALUE 0.

           05  PAN2-PRIOR-CONTENT             PIC 9 VALUE 0.
               88 PAN2-PRIOR-CONTENT-ON  VALUE 1.
               88 PAN2-PRIOR-CONTENT-OFF VALUE 0.

           05  PAN2-ERRORS                    PIC 9 VALUE 0.
               88 PAN2-ERRORS-ON  VALUE 1.
               88 PAN2-ERRORS-OFF VALUE 0.

           05  PAN2-FIELD-HELP                PIC 9 VALUE 0.
               88 PAN2-FIELD-HELP-ON  VALUE 1.
               88 PAN2-FIELD-HELP-OFF VALUE 0.

           05  PAN2-ERRORS-OR-HELP            PIC 9 VALUE 0.
               88 PAN2-ERRORS-OR-HELP-ON  VALUE 1.
               88 PAN2-ERRORS-OR-HELP-OFF VALUE 0.

           05  PAN2-DEFINITIONS               PIC 9 VALUE 0.
               88 PAN2-DEFINITIONS-ON  VALUE 1.
               88 PAN2-DEFINITIONS-OFF VALUE 0.

           05  PAN2-MESSAGES                  PIC 9 VALUE 0.
               88 PAN2-MESSAGES-ON  VALUE 1.
               88 PAN2-MESSAGES-OFF VALUE 0.

           05  PAN2-ERRORS-OR-MESSAGES        PIC 9 VALUE 0.
               88 PAN2-ERRORS-OR-MESSAGES-ON  VALUE 1.
               88 PAN2-ERRORS-OR-MESSAGES-OFF VALUE 0.

           05  PAN2-LANGUAGE                  PIC 9 VALUE 0.
               88 PAN2-LANGUAGE-ON  VALUE 1.
               88 PAN2-LANGUAGE-OFF VALUE 0.

           05  PAN2-SHIFT-STATES              PIC 9 VALUE 0.
               88 PAN2-SHIFT-STATES-ON  VALUE 1.
               88 PAN2-SHIFT-STATES-OFF VALUE 0.

           05  PAN2-TIME                      PIC 9 VALUE 0.
               88 PAN2-TIME-ON  VALUE 1.
               88 PAN2-TIME-OFF VALUE 0.

           05  PAN2-DATE                      PIC 9 VALUE 0.
               88 PAN2-DATE-ON  VALUE 1.
               88 PAN2-DATE-OFF VALUE 0.

           05  PAN2-SPECIAL-FIELD             PIC 9 VALUE 0.
               88 PAN2-SPECIAL-FIELD-ON  VALUE 1.
               88 PAN2-SPECIAL-FIELD-OFF VALUE 0.
      *
