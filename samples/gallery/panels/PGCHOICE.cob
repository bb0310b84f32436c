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
      *:-            Panel Name: PGCHOICE    Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 1521           *
      *:-            RuntimeRev: 9           Fields...: 12             *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PGCHOICE-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PGCHOICE-1-HEADER.
             10  PGCHOICE-CURRENT-PANELSET.
               15  PGCHOICE-PANEL-NAME        PIC X(8) VALUE 'PGCHOICE'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PGCHOICE-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PGCHOICE-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PGCHOICE-EVENT-AUTO-RETURN            VALUE 0.
               88  PGCHOICE-EVENT-INACTIVATED            VALUE 8901.
               88  PGCHOICE-EVENT-TIMEOUT                VALUE 8902.
               88  PGCHOICE-EVENT-ACTIVATED              VALUE 8900.
               88  PGCHOICE-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PGCHOICE-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PGCHOICE-OK                           VALUE 1.
               88  PGCHOICE-CANCEL                       VALUE 2.

      *                         :---------------------------------------
      *                         : Events triggered by fields           |
      *                         :  -H = Field Exit OR Changed          |
      *                         :  -B = Selection Changed (listbox etc)|
      *                         :  -E = Field Entered (received focus) |
      *                         :  -F = Field Full                     |
      *                         :  -S = Selector triggered             |
      *                         :  -I = Image triggered                |
      *                         :---------------------------------------
               88  PGCHOICE-HOT-RETURN  VALUES 1001 THRU 1999
                                               3001 THRU 4999.
               88  PGCHOICE-SELECTOR-RETURN  VALUES 6001 THRU 6999.
               88 CUSTOMER-PICK-S                VALUE 6008.
               88 ORDER-QUANTITY-H               VALUE 1011.
               88 ORDER-URGENT-H                 VALUE 1012.

      *                         :---------------------------------------
      *                         : Event IDs related to controls that
      *                         : use the panel-3 area; listbox,
      *                         : combobox, listview, treeview, etc.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PGCHOICE-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PGCHOICE-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PGCHOICE-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PGCHOICE-DO-CLOSE                     VALUE 2.
               88  PGCHOICE-DO-MINIMIZE                  VALUE 3.
               88  PGCHOICE-DO-MAXIMIZE                  VALUE 4.
               88  PGCHOICE-DO-RESTORE                   VALUE 5.
               88  PGCHOICE-DO-ACTIVATE                  VALUE 6.
               88  PGCHOICE-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PGCHOICE-ACTIVATED-PANELSET.
               15  PGCHOICE-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PGCHOICE-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PGCHOICE-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PGCHOICE-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 12.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PGCHOICE-ACTIVE-FIELD-DATA.
               15  PGCHOICE-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PGCHOICE-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PGCHOICE-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PGCHOICE-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PGCHOICE-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PGCHOICE-MESSAGE-BAR-BEEP             VALUE 1.
               88  PGCHOICE-MESSAGE-BEEP-RED             VALUE 41.
               88  PGCHOICE-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PGCHOICE-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PGCHOICE-MESSAGE-BAR-SILENT           VALUE 2.
               88  PGCHOICE-MESSAGE-SILENT-RED           VALUE 51.
               88  PGCHOICE-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PGCHOICE-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PGCHOICE-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PGCHOICE-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PGCHOICE-SIZE-POSITION.
      *                         : In Pixels
               15  PGCHOICE-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PGCHOICE-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PGCHOICE-WIDTH            PIC S9(9) COMP-5 VALUE 200.
               15  PGCHOICE-HEIGHT           PIC S9(9) COMP-5 VALUE 206.

           05  PGCHOICE-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PGCHOICE-ATTRIBUTE-TABLE PIC X(60) VALUE LOW-VALUES.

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
      *                         :      PGCHOICE-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PGCHOICE-ATTRIBUTE-TABLE.
               15  SIZE-SMALL-A.
                 20  SIZE-SMALL-P                     PIC X.
                 20  SIZE-SMALL-C                     PIC S9(4) COMP-5.
                 20  SIZE-SMALL-O                     PIC X.
                 20  SIZE-SMALL-M                     PIC X.
               15  SIZE-MEDIUM-A.
                 20  SIZE-MEDIUM-P                    PIC X.
                 20  SIZE-MEDIUM-C                    PIC S9(4) COMP-5.
                 20  SIZE-MEDIUM-O                    PIC X.
                 20  SIZE-MEDIUM-M                    PIC X.
               15  SIZE-LARGE-A.
                 20  SIZE-LARGE-P                     PIC X.
                 20  SIZE-LARGE-C                     PIC S9(4) COMP-5.
                 20  SIZE-LARGE-O                     PIC X.
                 20  SIZE-LARGE-M                     PIC X.
               15  DELIVERY-POST-A.
                 20  DELIVERY-POST-P                  PIC X.
                 20  DELIVERY-POST-C                  PIC S9(4) COMP-5.
                 20  DELIVERY-POST-O                  PIC X.
                 20  DELIVERY-POST-M                  PIC X.
               15  DELIVERY-COURIER-A.
                 20  DELIVERY-COURIER-P               PIC X.
                 20  DELIVERY-COURIER-C               PIC S9(4) COMP-5.
                 20  DELIVERY-COURIER-O               PIC X.
                 20  DELIVERY-COURIER-M               PIC X.
               15  ORDER-NOTES-A.
                 20  ORDER-NOTES-P                    PIC X.
                 20  ORDER-NOTES-C                    PIC S9(4) COMP-5.
                 20  ORDER-NOTES-O                    PIC X.
                 20  ORDER-NOTES-M                    PIC X.
               15  ORDER-PROGRESS-A.
                 20  ORDER-PROGRESS-P                 PIC X.
                 20  ORDER-PROGRESS-C                 PIC S9(4) COMP-5.
                 20  ORDER-PROGRESS-O                 PIC X.
                 20  ORDER-PROGRESS-M                 PIC X.
               15  CUSTOMER-PICK-A.
                 20  CUSTOMER-PICK-P                  PIC X.
                 20  CUSTOMER-PICK-C                  PIC S9(4) COMP-5.
                 20  CUSTOMER-PICK-O                  PIC X.
                 20  CUSTOMER-PICK-M                  PIC X.
               15  ORDER-MONTH-A.
                 20  ORDER-MONTH-P                    PIC X.
                 20  ORDER-MONTH-C                    PIC S9(4) COMP-5.
                 20  ORDER-MONTH-O                    PIC X.
                 20  ORDER-MONTH-M                    PIC X.
               15  ORDER-NUMBER-A.
                 20  ORDER-NUMBER-P                   PIC X.
                 20  ORDER-NUMBER-C                   PIC S9(4) COMP-5.
                 20  ORDER-NUMBER-O                   PIC X.
                 20  ORDER-NUMBER-M                   PIC X.
               15  ORDER-QUANTITY-A.
                 20  ORDER-QUANTITY-P                 PIC X.
                 20  ORDER-QUANTITY-C                 PIC S9(4) COMP-5.
                 20  ORDER-QUANTITY-O                 PIC X.
                 20  ORDER-QUANTITY-M                 PIC X.
               15  ORDER-URGENT-A.
                 20  ORDER-URGENT-P                   PIC X.
                 20  ORDER-URGENT-C                   PIC S9(4) COMP-5.
                 20  ORDER-URGENT-O                   PIC X.
                 20  ORDER-URGENT-M                   PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PGCHOICE-ATTRIBUTE-TABLE.
               15  PGCHOICE-ATTRIBUTE-BLOCK
                                       OCCURS 12 INDEXED PGCHOICE-IDX.
                 20  PGCHOICE-FIELD-PAINT             PIC X.
                 20  PGCHOICE-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PGCHOICE-FIELD-OPTION            PIC X.
                 20  PGCHOICE-FIELD-MISC              PIC X.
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
             10  PGCHOICE-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(16) VALUE
              'Gallery: choices'.
               15  M--OK                             PIC X(2) VALUE
              'OK'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0001                       PIC X(4) VALUE
              'Size'.
               15  C--CTL-0002                       PIC X(8) VALUE
              'Delivery'.
               15  C--SIZE-SMALL                     PIC X(6) VALUE
              '&Small'.
               15  C--SIZE-MEDIUM                    PIC X(7) VALUE
              '&Medium'.
               15  C--SIZE-LARGE                     PIC X(6) VALUE
              '&Large'.
               15  C--DELIVERY-POST                  PIC X(5) VALUE
              '&Post'.
               15  C--DELIVERY-COURIER               PIC X(8) VALUE
              'C&ourier'.
               15  C--CTL-0008                       PIC X(5) VALUE
              'Notes'.
               15  C--CTL-0010                       PIC X(8) VALUE
              'Progress'.
               15  C--CTL-0012                       PIC X(8) VALUE
              'Customer'.
               15  C--CTL-0014                       PIC X(5) VALUE
              'Month'.
               15  C--CTL-0016                       PIC X(9) VALUE
              'Order no.'.
               15  C--CTL-0018                       PIC X(8) VALUE
              'Quantity'.
               15  C--ORDER-URGENT                   PIC X(7) VALUE
              '&Urgent'.
               15  C--CTL-0021                       PIC X(2) VALUE
              'OK'.
               15  C--CTL-0022                       PIC X(6) VALUE
              'Cancel'.
               15  H--ORDER-MONTH                    PIC X(44) VALUE
              'A month from 01 to 12, or 99 for every month'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PGCHOICE-TIMEOUT-TYPE                PIC X VALUE '2'.
      *                         :  Turns off timeouts.
               88  PGCHOICE-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PGCHOICE-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PGCHOICE-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PGCHOICE-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PGCHOICE-TIMEOUT-SECONDS             PIC 9(5) VALUE
                                              600.
      *                         :---------------------------------------

       01  PGCHOICE-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFE90600004E03000002009A0100001A000000EF000000859401' &
            X'0000EA0381AE0381AE27C232010000320100003801000044010000' &
            X'C80100001002000010020000100200001C0200001C020000D206'.
           05  FILLER                                PIC X(80) VALUE
            X'0000D2060000AA060000E7060000E7060000E7060000E7062E8101' &
            X'03812C038101038316000C038102078127038127088408C800C803' &
            X'81CE1781022F8101038310001103830200130383060019038304'.
           05  FILLER                                PIC X(80) VALUE
            X'001D0383080025038306002B03830700320383060038038305003D' &
            X'038308004503810507814A03810807815203810807815A03810507' &
            X'815F038109078168038108078170038307007703830200790381'.
           05  FILLER                                PIC X(80) VALUE
            X'0631817F03812C1F810A1181080381080381580381320384070001' &
            X'500F810A1181680381080381580381320384070001500F81040781' &
            X'01038301000103811003811203814803810A0384090003500D83'.
           05  FILLER                                PIC X(80) VALUE
            X'410004078102038301000203811003811E03814803810A03840900' &
            X'01500D83410004078103038301000303811003812A03814803810A' &
            X'0384090001500D83410004078104038301000403817003811203'.
           05  FILLER                                PIC X(80) VALUE
            X'814803810A0384090003500D834100040781050383010005038170' &
            X'03811E03814803810A0384090001500D8341000711810803814203' &
            X'8130038108058201500F81030781060383C8000603813E038140'.
           05  FILLER                                PIC X(80) VALUE
            X'03817803812003844410A1500D8341000711810803816603813003' &
            X'8108058201500F81170781CE038303000703813E03816403817803' &
            X'810A058281500D83410007118108038174038130038108058201'.
           05  FILLER                                PIC X(80) VALUE
            X'500F81160781D103830C000803813E03817203815003810E058201' &
            X'500D83410007118108038186038130038108058201500F81140781' &
            X'DD038305000903813E03818403811C03810C0384800081500D83'.
           05  FILLER                                PIC X(80) VALUE
            X'410007118108038196038130038108058201500F81010781E20383' &
            X'08000A03813E03819403812803810C0384800081580D8341000711' &
            X'81080381A6038130038108058201500F81010781EA038305000B'.
           05  FILLER                                PIC X(80) VALUE
            X'03813E0381A403811C03810C0384800081500B8580004100020781' &
            X'EF038301000C0381600381A403814803810A0384030001500B8540' &
            X'004100080F830100080381B803813403810E0384010001500F81'.
           05  FILLER                                PIC X(46) VALUE
            X'080F830200420381B803813403810E058201500F83383101118338' &
            X'310215811A05830200060387040005002D0000'.


       01  PGCHOICE-3.
      *                         :---------------------------------------
      * ------------------------: The panel-3 area contains values     *
      *                         : for listboxes, comboboxes, etc.      *
      *                         : You may modify these in your         *
      *                         : program.  If you set an entry to     *
      *                         : all LOW-VALUE or SPACE, it will      *
      *                         : not be displayed.                    *
      *            Do Not Edit  : Make changes to names and number     *
      *                         : of entries using the panel editor.   *
      *                         :---------------------------------------

      *
      *                         :---------------------------------------
      *                         : For the Validated Edit Control named
      *                         : ORDER-MONTH
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : Validation of user data entry.
      *                         :---------------------------------------
           05 ORDER-MONTH-VALIDATE.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  ORDER-MONTH-MAX PIC 9(4) COMP-5 VALUE 4.
             10  FILLER        PIC X(4) VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  ORDER-MONTH-TBL.
               15  DAT--7-10 PIC X(10) VALUE
                                                              '01-1299'.
               15  DAT--17-10 PIC X(10) VALUE LOW-VALUES.
             10  FILLER REDEFINES ORDER-MONTH-TBL.
               15  ORDER-MONTH-ITM OCCURS 4 INDEXED ORDER-MONTH-IDX
                                          PIC X(5).


       01  PGCHOICE-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------

           05  SIZE-SMALL                     PIC 9 VALUE 0.
               88 SIZE-SMALL-ON  VALUE 1.
               88 SIZE-SMALL-OFF VALUE 0.

           05  SIZE-MEDIUM                    PIC 9 VALUE 0.
               88 SIZE-MEDIUM-ON  VALUE 1.
               88 SIZE-MEDIUM-OFF VALUE 0.

           05  SIZE-LARGE                     PIC 9 VALUE 0.
               88 SIZE-LARGE-ON  VALUE 1.
               88 SIZE-LARGE-OFF VALUE 0.

           05  DELIVERY-POST                  PIC 9 VALUE 0.
               88 DELIVERY-POST-ON  VALUE 1.
               88 DELIVERY-POST-OFF VALUE 0.

           05  DELIVERY-COURIER               PIC 9 VALUE 0.
               88 DELIVERY-COURIER-ON  VALUE 1.
               88 DELIVERY-COURIER-OFF VALUE 0.
           05  ORDER-NOTES                    PIC X(200) VALUE SPACE.
           05  ORDER-PROGRESS                 PIC 9(3) VALUE 60.
           05  CUSTOMER-PICK                  PIC X(12) VALUE
                                              'Choose...'.
           05  ORDER-MONTH                    PIC X(5) VALUE SPACE.
           05  ORDER-NUMBER                   PIC X(8) VALUE '00012345'.
           05  ORDER-QUANTITY                 PIC X(5) VALUE SPACE.

           05  ORDER-URGENT                   PIC 9 VALUE 0.
               88 ORDER-URGENT-ON  VALUE 1.
               88 ORDER-URGENT-OFF VALUE 0.
      *
