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
      *:-            Panel Name: PCLCONN     Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 2428           *
      *:-            RuntimeRev: 9           Fields...: 6              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PCLCONN-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PCLCONN-1-HEADER.
             10  PCLCONN-CURRENT-PANELSET.
               15  PCLCONN-PANEL-NAME        PIC X(8) VALUE 'PCLCONN'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PCLCONN-WORKING-SET       PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PCLCONN-EVENT-ID           PIC S9(4) COMP-5 VALUE 0.
               88  PCLCONN-EVENT-AUTO-RETURN            VALUE 0.
               88  PCLCONN-EVENT-INACTIVATED            VALUE 8901.
               88  PCLCONN-EVENT-ACTIVATED              VALUE 8900.
               88  PCLCONN-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PCLCONN-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PCLCONN-CONNECT                      VALUE 1.
               88  PCLCONN-CANCEL                       VALUE 5.
               88  PCLCONN-RESET                        VALUE 6.
               88  PCLCONN-CTRL-A                       VALUE 7.
               88  PCLCONN-ALT-A                        VALUE 8.

      *                         :---------------------------------------
      *                         : Event IDs related to controls that
      *                         : use the panel-3 area; listbox,
      *                         : combobox, listview, treeview, etc.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PCLCONN-DISPLAY-OPTION     PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PCLCONN-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PCLCONN-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PCLCONN-DO-CLOSE                     VALUE 2.
               88  PCLCONN-DO-MINIMIZE                  VALUE 3.
               88  PCLCONN-DO-MAXIMIZE                  VALUE 4.
               88  PCLCONN-DO-RESTORE                   VALUE 5.
               88  PCLCONN-DO-ACTIVATE                  VALUE 6.
               88  PCLCONN-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PCLCONN-ACTIVATED-PANELSET.
               15  PCLCONN-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PCLCONN-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PCLCONN-HWND                PIC X(4) VALUE LOW-VALUES.
             10  PCLCONN-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 6.
             10  FILLER                      PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PCLCONN-ACTIVE-FIELD-DATA.
               15  PCLCONN-ACTIVE-FIELD-ID   PIC S9(4) COMP-5 VALUE 0.
               15  PCLCONN-INSERT-POINT      PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PCLCONN-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PCLCONN-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PCLCONN-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PCLCONN-MESSAGE-BAR-BEEP             VALUE 1.
               88  PCLCONN-MESSAGE-BEEP-RED             VALUE 41.
               88  PCLCONN-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PCLCONN-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PCLCONN-MESSAGE-BAR-SILENT           VALUE 2.
               88  PCLCONN-MESSAGE-SILENT-RED           VALUE 51.
               88  PCLCONN-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PCLCONN-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PCLCONN-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PCLCONN-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PCLCONN-SIZE-POSITION.
      *                         : In Pixels
               15  PCLCONN-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PCLCONN-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PCLCONN-WIDTH            PIC S9(9) COMP-5 VALUE 268.
               15  PCLCONN-HEIGHT           PIC S9(9) COMP-5 VALUE 102.

           05  PCLCONN-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PCLCONN-ATTRIBUTE-TABLE PIC X(30) VALUE LOW-VALUES.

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
      *                         :      PCLCONN-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PCLCONN-ATTRIBUTE-TABLE.
               15  CONN-PORT-A.
                 20  CONN-PORT-P                      PIC X.
                 20  CONN-PORT-C                      PIC S9(4) COMP-5.
                 20  CONN-PORT-O                      PIC X.
                 20  CONN-PORT-M                      PIC X.
               15  CONN-USER-ID-A.
                 20  CONN-USER-ID-P                   PIC X.
                 20  CONN-USER-ID-C                   PIC S9(4) COMP-5.
                 20  CONN-USER-ID-O                   PIC X.
                 20  CONN-USER-ID-M                   PIC X.
               15  CONN-PASSWORD-A.
                 20  CONN-PASSWORD-P                  PIC X.
                 20  CONN-PASSWORD-C                  PIC S9(4) COMP-5.
                 20  CONN-PASSWORD-O                  PIC X.
                 20  CONN-PASSWORD-M                  PIC X.
               15  CONN-SERVER-TEXT-A.
                 20  CONN-SERVER-TEXT-P               PIC X.
                 20  CONN-SERVER-TEXT-C               PIC S9(4) COMP-5.
                 20  CONN-SERVER-TEXT-O               PIC X.
                 20  CONN-SERVER-TEXT-M               PIC X.
               15  CONN-KEEP-ALIVE-A.
                 20  CONN-KEEP-ALIVE-P                PIC X.
                 20  CONN-KEEP-ALIVE-C                PIC S9(4) COMP-5.
                 20  CONN-KEEP-ALIVE-O                PIC X.
                 20  CONN-KEEP-ALIVE-M                PIC X.
               15  CONN-SESSIONS-A.
                 20  CONN-SESSIONS-P                  PIC X.
                 20  CONN-SESSIONS-C                  PIC S9(4) COMP-5.
                 20  CONN-SESSIONS-O                  PIC X.
                 20  CONN-SESSIONS-M                  PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PCLCONN-ATTRIBUTE-TABLE.
               15  PCLCONN-ATTRIBUTE-BLOCK
                                       OCCURS 6 INDEXED PCLCONN-IDX.
                 20  PCLCONN-FIELD-PAINT              PIC X.
                 20  PCLCONN-FIELD-COLOR              PIC S9(4) COMP-5.
                 20  PCLCONN-FIELD-OPTION             PIC X.
                 20  PCLCONN-FIELD-MISC               PIC X.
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
             10  PCLCONN-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(18) VALUE
              'Connect to Server:'.
               15  M--CONNECT                        PIC X(7) VALUE
              'Connect'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  M--RESET                          PIC X(5) VALUE
              'Reset'.
               15  M--CTRL-A                         PIC X(6) VALUE
              'Ctrl+A'.
               15  M--ALT-A                          PIC X(5) VALUE
              'ALT+A'.
               15  C--CTL-0001                       PIC X(26) VALUE
              'Server name or IP address:'.
               15  C--CTL-0003                       PIC X(8) VALUE
              'on Port:'.
               15  C--CTL-0005                       PIC X(7) VALUE
              'User ID'.
               15  C--CTL-0008                       PIC X(8) VALUE
              'Password'.
               15  C--CONN-KEEP-ALIVE                PIC X(9) VALUE
              'KeepAlive'.
               15  C--CTL-0011                       PIC X(16) VALUE
              '(Case sensitive)'.
               15  C--CTL-0012                       PIC X(7) VALUE
              'Connect'.
               15  C--CTL-0013                       PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0014                       PIC X(5) VALUE
              'Reset'.
               15  H--CONN-KEEP-ALIVE                PIC X(28) VALUE
              'Ping Server every 3 minutes.'.
               15  T--RESET                          PIC X(56) VALUE
              'Use this button if you have repeated connection proble' &
              'ms'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PCLCONN-TIMEOUT-TYPE                 PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PCLCONN-TIMEOUT-OFF                VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PCLCONN-TIMEOUT-USERINACTIVE       VALUE '1'.
      *                         :  Timeout after each display call
               88  PCLCONN-TIMEOUT-DISPLAY            VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PCLCONN-TIMEOUT-1ST-DISPLAY        VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PCLCONN-TIMEOUT-SECONDS              PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PCLCONN-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF4C050000720200000200B1010000BC0400009D00000085AB01' &
            X'0000CC0381AE0381AE27C232010000320100003801000056010000' &
            X'AA010000CE010000CE010000CE010000EC010000EC0100003605'.
           05  FILLER                                PIC X(80) VALUE
            X'000036050000D20400004A0500004A0500004A0500004A052E8101' &
            X'03813803810103830E000603810507811F03811F088808C8000C01' &
            X'0000661781052F81010383120013038307001A03830600200383'.
           05  FILLER                                PIC X(80) VALUE
            X'050025038306002B038305003003811A07814A0381080781520381' &
            X'070D8159038108078161038309006A038310007A03830700810383' &
            X'06008703810519818C03811C1381A80381380D81071181080381'.
           05  FILLER                                PIC X(80) VALUE
            X'0A038168038108058201500F810607812403837800040381080381' &
            X'140381B003814C0384420021500D834100071181BE038116038120' &
            X'038108058201500F810107810103830500010381E40381140381'.
           05  FILLER                                PIC X(80) VALUE
            X'1C03810C0384820081500D83410007118108038128038140038108' &
            X'058201500F8101078106038314000203814E03812603815803810C' &
            X'0384880081500D8341000107819D03830100060381F803812603'.
           05  FILLER                                PIC X(80) VALUE
            X'810C03810C0384800081480D834100071181080381360381400381' &
            X'08058201500F810107811A03830A000303814E0381340381580381' &
            X'0C0384A00081500D8341000207819C03830100050381AC038134'.
           05  FILLER                                PIC X(80) VALUE
            X'03813C03810C0384030001500D8341000711810803814003814003' &
            X'8108058201500F81080F8301000803815003813C03810E03840100' &
            X'01500F81080F8302004A03815003813C03810E058201500F8108'.
           05  FILLER                                PIC X(66) VALUE
            X'0F8303008C03815003813C03810E058201500F8338310111833831' &
            X'051183383106118639310700D1010E85393108006D1382BC040483' &
            X'02000C03830A007883000000'.


       01  PCLCONN-3.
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
      *                         : For the Combobox Control named
      *                         : CONN-SERVER-TEXT
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 CONN-SERVER-TEXT-COMBOBOX.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  CONN-SERVER-TEXT-MAX PIC 9(4) COMP-5 VALUE 10.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  CONN-SERVER-TEXT-SELS VALUE LOW-VALUES.
               15  CONN-SERVER-TEXT-SEL OCCURS 10 INDEXED
                                           CONN-SERVER-TEXT-SDX PIC X.
                 88 CONN-SERVER-TEXT-SELECTED VALUE 'S'.
                 88 CONN-SERVER-TEXT-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  CONN-SERVER-TEXT-TBL.
               15  DAT--13-1200 PIC X(1200) VALUE LOW-VALUES.
             10  FILLER REDEFINES CONN-SERVER-TEXT-TBL.
               15  CONN-SERVER-TEXT-ITM OCCURS 10 INDEXED
                                          CONN-SERVER-TEXT-IDX.
                 20  CONN-SERVER-TEXT-VAL PIC X(120).


       01  PCLCONN-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  CONN-PORT                      PIC X(5) VALUE SPACE.
           05  CONN-USER-ID                   PIC X(20) VALUE SPACE.
           05  CONN-PASSWORD                  PIC X(10) VALUE SPACE.
           05  CONN-SERVER-TEXT               PIC X(120) VALUE SPACE.

           05  CONN-KEEP-ALIVE                PIC 9 VALUE 0.
               88 CONN-KEEP-ALIVE-ON  VALUE 1.
               88 CONN-KEEP-ALIVE-OFF VALUE 0.
           05  CONN-SESSIONS                  PIC X(1) VALUE SPACE.
      *
