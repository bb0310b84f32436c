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
      *:-            Panel Name: PQVCLOSE    Generated: 28/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 1571           *
      *:-            RuntimeRev: 9           Fields...: 2              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVCLOSE-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVCLOSE-1-HEADER.
             10  PQVCLOSE-CURRENT-PANELSET.
               15  PQVCLOSE-PANEL-NAME        PIC X(8) VALUE 'PQVCLOSE'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVCLOSE-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVCLOSE-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVCLOSE-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVCLOSE-EVENT-INACTIVATED            VALUE 8901.
               88  PQVCLOSE-EVENT-ACTIVATED              VALUE 8900.
               88  PQVCLOSE-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVCLOSE-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVCLOSE-SHOW-DATA                    VALUE 2.
               88  PQVCLOSE-CLOSE-TEST                   VALUE 1.
               88  PQVCLOSE-NEXT-LANG                    VALUE 3.

      *                         :---------------------------------------
      *                         : Event IDs related to controls that
      *                         : use the panel-3 area; listbox,
      *                         : combobox, listview, treeview, etc.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVCLOSE-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVCLOSE-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVCLOSE-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVCLOSE-DO-CLOSE                     VALUE 2.
               88  PQVCLOSE-DO-MINIMIZE                  VALUE 3.
               88  PQVCLOSE-DO-MAXIMIZE                  VALUE 4.
               88  PQVCLOSE-DO-RESTORE                   VALUE 5.
               88  PQVCLOSE-DO-ACTIVATE                  VALUE 6.
               88  PQVCLOSE-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVCLOSE-ACTIVATED-PANELSET.
               15  PQVCLOSE-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVCLOSE-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVCLOSE-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVCLOSE-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 2.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PQVCLOSE-ACTIVE-FIELD-DATA.
               15  PQVCLOSE-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PQVCLOSE-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PQVCLOSE-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVCLOSE-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVCLOSE-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVCLOSE-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVCLOSE-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVCLOSE-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVCLOSE-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVCLOSE-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVCLOSE-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVCLOSE-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVCLOSE-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVCLOSE-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVCLOSE-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVCLOSE-SIZE-POSITION.
      *                         : In Pixels
               15  PQVCLOSE-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PQVCLOSE-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PQVCLOSE-WIDTH            PIC S9(9) COMP-5 VALUE 166.
               15  PQVCLOSE-HEIGHT           PIC S9(9) COMP-5 VALUE 210.

           05  PQVCLOSE-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PQVCLOSE-ATTRIBUTE-TABLE PIC X(10) VALUE LOW-VALUES.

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
      *                         :      PQVCLOSE-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PQVCLOSE-ATTRIBUTE-TABLE.
               15  CLOSE-EVENTS-A.
                 20  CLOSE-EVENTS-P                   PIC X.
                 20  CLOSE-EVENTS-C                   PIC S9(4) COMP-5.
                 20  CLOSE-EVENTS-O                   PIC X.
                 20  CLOSE-EVENTS-M                   PIC X.
               15  CLOSE-COUNT-A.
                 20  CLOSE-COUNT-P                    PIC X.
                 20  CLOSE-COUNT-C                    PIC S9(4) COMP-5.
                 20  CLOSE-COUNT-O                    PIC X.
                 20  CLOSE-COUNT-M                    PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PQVCLOSE-ATTRIBUTE-TABLE.
               15  PQVCLOSE-ATTRIBUTE-BLOCK
                                       OCCURS 2 INDEXED PQVCLOSE-IDX.
                 20  PQVCLOSE-FIELD-PAINT             PIC X.
                 20  PQVCLOSE-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PQVCLOSE-FIELD-OPTION            PIC X.
                 20  PQVCLOSE-FIELD-MISC              PIC X.
      *
      *                         :---------------------------------------
      *                         : Menu Item Switches:
      *                         :  Used to control pull-down menus,
      *                         :  context-menues and buttons
      *                         :---------------------------------------
             10  PQVCLOSE-MENU-SWITCHES VALUE SPACE.
               15  PQVCLOSE-DIS-NEXT-LANG             PIC X.
                 88  PQVCLOSE-NEXT-LANG-DISABLED      VALUE 'Y'.
                 88  PQVCLOSE-NEXT-LANG-ENABLED       VALUE ' '.
                 88  PQVCLOSE-NEXT-LANG-FOCUSED       VALUE 'F'.
               15  FILLER                             PIC X.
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
             10  PQVCLOSE-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(27) VALUE
              'Panel Tester Control Window'.
               15  M--SHOW-DATA                      PIC X(19) VALUE
              'Show data in fields'.
               15  M--CLOSE-TEST                     PIC X(16) VALUE
              'Close test panel'.
               15  M--NEXT-LANG                      PIC X(13) VALUE
              'Next Language'.
               15  C--CTL-0001                       PIC X(131) VALUE
              'If you cause a return Event from your panel, the 88 na' &
              'me of the Event-IDs are shown below.  You may scroll t' &
              'hru the last 15 events.'.
               15  C--CTL-0003                       PIC X(5) VALUE
              'Event'.
               15  C--CTL-0004                       PIC X(5) VALUE
              'Count'.
               15  C--CTL-0006                       PIC X(53) VALUE
              'Use this to fill your panel with data or to CLOSE it.'.
               15  C--CTL-0007                       PIC X(19) VALUE
              'Show data in fields'.
               15  C--CTL-0008                       PIC X(16) VALUE
              'Close test panel'.
               15  C--CTL-0009                       PIC X(13) VALUE
              'Next Language'.
               15  T--SHOW-DATA                      PIC X(48) VALUE
              'Fills every field of the panel with sample data.'.
               15  T--CLOSE-TEST                     PIC X(35) VALUE
              'Ends the test and closes the panel.'.
               15  T--NEXT-LANG                      PIC X(43) VALUE
              'Changes Language for a multi-lingual panel.'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PQVCLOSE-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVCLOSE-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVCLOSE-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVCLOSE-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVCLOSE-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVCLOSE-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVCLOSE-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFCF030000CE01000002007B020000D301000007000000857502' &
            X'0000BA0381AE0381AE0381B823C23201000032010000380100004A' &
            X'010000800100008C0100008C0100008C0100009E0100009E0100'.
           05  FILLER                                PIC X(80) VALUE
            X'00B7030000B70300007B030000CD030000CD030000CD030000CD03' &
            X'2E81010381830381010383090002038103078112038112088408C8' &
            X'00A60381D21781032F810103831B001C038313002F038310003F'.
           05  FILLER                                PIC X(80) VALUE
            X'03830D004C0381830781CF03830500D40381050781D9039335000E' &
            X'0100001300210100001000310100000D0D933E01000030006E0100' &
            X'002300910100002B000711810803810603819603812005820150'.
           05  FILLER                                PIC X(80) VALUE
            X'0F8105078101038304000103810803812A03819603815403840100' &
            X'A1500D83410007118108038182038118038108058201500F810711' &
            X'810803818C038118038108058201500F81010781050383030002'.
           05  FILLER                                PIC X(80) VALUE
            X'03812203818403811803810C0384800880500D8341000711814003' &
            X'818203815E038110058201500F81080F8301000803819803819603' &
            X'810E058201500F81080F830200080381AA03819603810E038401'.
           05  FILLER                                PIC X(62) VALUE
            X'0001500F81080F830300080381BC03819603810E058201500F8338' &
            X'3102118338310111833831030D81B90782D301048302001103850F' &
            X'001E004183000000'.


       01  PQVCLOSE-3.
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
      *                         : For the Listbox Control named
      *                         : CLOSE-EVENTS
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 CLOSE-EVENTS-LISTBOX.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  CLOSE-EVENTS-MAX PIC 9(4) COMP-5 VALUE 15.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  CLOSE-EVENTS-SELS VALUE LOW-VALUES.
               15  CLOSE-EVENTS-SEL OCCURS 15 INDEXED CLOSE-EVENTS-SDX
                                           PIC X.
                 88 CLOSE-EVENTS-SELECTED VALUE 'S'.
                 88 CLOSE-EVENTS-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  CLOSE-EVENTS-TBL.
               15  DAT--18-450 PIC X(450) VALUE LOW-VALUES.
             10  FILLER REDEFINES CLOSE-EVENTS-TBL.
               15  CLOSE-EVENTS-ITM OCCURS 15 INDEXED CLOSE-EVENTS-IDX.
                 20  CLOSE-EVENTS-VAL          PIC X(30).


       01  PQVCLOSE-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  CLOSE-EVENTS                   PIC 9(4) VALUE ZERO.
             88  CLOSE-EVENTS-NONE-SELECTED   VALUE ZERO.
           05  CLOSE-COUNT                    PIC 9(3) VALUE ZERO.
      *
