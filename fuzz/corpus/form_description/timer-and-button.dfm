object Form1: TForm1
  object Timer1: TTimer
    Interval = 250
    OnTimer = Timer1Timer
  end
  object Button1: TButton
    Font.Height = -8
    OnClick = Button1Click
  end
end
